#pragma once

#include "dsp/FFTReal.h"
#include "dsp/Utility.h"

#include <atomic>

namespace AudioDev
{

/** Measures a signal's magnitude spectrum on the audio thread, for any other thread to read.
    Frames have no window and no overlap. Neither side waits; a reader may mix bins of two frames.
*/
class BandSpectrum
{
public:
    static constexpr std::size_t fftSize = 1024;

    /** Keeps the collected samples and the magnitudes. */
    void init (double newSampleRate) noexcept;

    /** Audio thread. Every 1024th call transforms and publishes. */
    void pushSample (double sample) noexcept
    {
        re[writeIndex] = sample;

        if (++writeIndex == fftSize)
            publishFrame();
    }

    /** Any thread. */
    double getSampleRate() const noexcept { return sampleRate.load (std::memory_order_relaxed); }

    /** Any thread. Never below -96 dB. */
    double getMagnitudeDb (std::size_t bin) const noexcept;

private:
    void publishFrame() noexcept;

    static constexpr double smoothingTimeMs = 1000.0;

    /** The spectrum of a real signal is symmetrical: the bins above these mirror them. */
    static constexpr std::size_t numDistinctBins = fftSize / 2 + 1;

    static_assert (std::atomic<double>::is_always_lock_free);

    std::size_t writeIndex = 0;
    std::array<double, fftSize> re {}, im {};
    std::array<double, numDistinctBins> smoothed {};
    FFT::FFTReal<fftSize, true> fft;
    double smoothingCoef = Utility::glideCoefficient (smoothingTimeMs, Utility::defaultSampleRate);

    std::atomic<double> sampleRate { Utility::defaultSampleRate };
    std::array<std::atomic<double>, numDistinctBins> magnitudes {};
};

} // namespace AudioDev
