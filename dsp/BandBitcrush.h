#pragma once

#include "dsp/Stereo.h"

#include <cmath>
#include <cstdint>

namespace AudioDev
{

/** Bit reduction: moves each sample away from zero to the next step of a coarse grid, and silences the quietest. */
class BandBitcrush
{
public:
    /** From 0 (untouched) to 1 (nothing but the coarsest grid). */
    void setAmount (double amount) noexcept
    {
        mix = std::sqrt (amount);
        levels = std::exp2 ((maxBits - (maxBits - 1.0) * amount) * 0.5);
        step = 1.0 / levels;
    }

    void process (Stereo& frame) const noexcept
    {
        // Nothing of the grid is mixed in, and there is no state to keep up.
        if (mix == 0.0)
            return;

        frame = mix * Stereo { quantise (frame.left), quantise (frame.right) } + (1.0 - mix) * frame;
    }

private:
    double quantise (double sample) const noexcept
    {
        const auto magnitude = std::abs (sample);

        // Counting whole steps gives magnitude - fmod (magnitude, step) up to rounding, at a fraction of the cost.
        // A magnitude too large to count has no digits left for the grid to change.
        if (magnitude > largestCountable)
            return sample;

        const auto numSteps = (std::int64_t) (magnitude * levels) + 1;
        return std::copysign ((double) (numSteps * (magnitude >= threshold)) * step, sample);
    }

    static constexpr double maxBits = 16.0;
    static constexpr double threshold = 1.0 / 256.0;
    static constexpr double largestCountable = 0x1p54;

    double mix = 1.0;
    double levels = 256.0; ///< steps per unit of amplitude
    double step = 1.0 / levels;
};

} // namespace AudioDev
