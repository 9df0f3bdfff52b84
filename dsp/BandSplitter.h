#pragma once

#include "dsp/FilterLWRStaticStereo.h"

namespace AudioDev
{

/** Splits a signal into low, mid and high with two second-order Linkwitz-Riley crossovers.
    The three bands add up to a flat magnitude response.
*/
class BandSplitter
{
public:
    static constexpr std::size_t numBands = 3;

    BandSplitter();

    /** Clears the filters' states and keeps the frequencies. */
    void init (double newSampleRate) noexcept;

    /** Index 0 lies between low and mid, index 1 between mid and high. A frequency that the sample rate cannot
        carry is remembered, and takes effect as soon as the rate allows.
    */
    void setFrequency (double frequencyHz, std::size_t index) noexcept;

    std::array<Stereo, numBands> process (Stereo input) noexcept
    {
        // The low band does not pass the second crossover, so the allpass gives it the same phase shift.
        auto low = input;
        lowPass[0].process (low);
        allpass.process (low);

        auto high = input;
        highPass[0].process (high);

        auto mid = high;
        lowPass[1].process (mid);
        highPass[1].process (high);

        // Neighbours of a second-order crossover are in opposite phase.
        return { low, -1.0 * mid, high };
    }

private:
    double sampleRate = Utility::defaultSampleRate;
    std::array<double, 2> frequenciesHz {};
    std::array<FilterIIR::FilterLWRStaticStereo, 2> lowPass, highPass;
    FilterIIR::BiquadSection<Stereo> allpass;
};

} // namespace AudioDev
