#pragma once

#include "dsp/BiquadSection.h"

#include <array>

namespace AudioDev::FilterIIR
{

/** Magnitude 1 everywhere and -90 degrees at the frequency: what a second-order crossover's halves add up to. */
BiquadCoefficients firstOrderAllpass (double frequencyHz, double sampleRate);

/** One side of a stereo Linkwitz-Riley crossover. Set the fields, then call update. */
class FilterLWRStaticStereo
{
public:
    enum class Kind
    {
        lowPass,
        highPass,
        allpass
    };

    FilterLWRStaticStereo() { update(); }

    /** Recomputes the coefficients and leaves the states alone. */
    void update() noexcept;

    void reset() noexcept;

    void process (Stereo& frame) noexcept
    {
        for (std::size_t i = 0; i < numSections; ++i)
            sections[i].process (frame);
    }

    double sampleRate = Utility::defaultSampleRate;
    double frequencyHz = 1000.0; ///< below half the sample rate
    Kind kind = Kind::lowPass;
    int order = 0; ///< 0 to 3 for a Linkwitz-Riley order of 2, 4, 8 or 16; update ignores any other

private:
    std::size_t numSections = 1;
    std::array<BiquadSection<Stereo>, 8> sections;
};

} // namespace AudioDev::FilterIIR
