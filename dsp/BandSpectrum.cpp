/*
 * Turns each full frame of samples into smoothed bin magnitudes, which readers get in decibels
 * through relaxed atomics.
 */
#include "dsp/BandSpectrum.h"

namespace AudioDev
{

void BandSpectrum::init (double newSampleRate) noexcept
{
    sampleRate.store (newSampleRate, std::memory_order_relaxed);

    // Smoothing advances once per frame, not per sample: 48000 Hz gives 46.875 steps a second.
    const auto frameRate = newSampleRate / fftSize;
    smoothingCoef = Utility::glideCoefficient (smoothingTimeMs, frameRate);
}

double BandSpectrum::getMagnitudeDb (std::size_t bin) const noexcept
{
    // Mirrors the upper half: bin 1000 reads bin 24.
    return Utility::gainToDecibels (magnitudes[std::min (bin, fftSize - bin)].load (std::memory_order_relaxed));
}

void BandSpectrum::publishFrame() noexcept
{
    writeIndex = 0;
    fft.process (re.data(), im.data());

    for (std::size_t bin = 0; bin < numDistinctBins; ++bin)
    {
        const auto magnitude = std::sqrt (re[bin] * re[bin] + im[bin] * im[bin]);
        smoothed[bin] += (magnitude - smoothed[bin]) * smoothingCoef;
        magnitudes[bin].store (smoothed[bin], std::memory_order_relaxed);
    }
}

} // namespace AudioDev
