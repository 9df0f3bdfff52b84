#pragma once

#include "dsp/Stereo.h"

#include <cmath>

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
    }

    void process (Stereo& frame) const noexcept
    {
        frame = mix * Stereo { quantise (frame.left), quantise (frame.right) } + (1.0 - mix) * frame;
    }

private:
    double quantise (double sample) const noexcept
    {
        const auto magnitude = std::abs (sample);

        if (magnitude < threshold)
            return 0.0;

        const auto step = 1.0 / levels;
        return std::copysign (magnitude - std::fmod (magnitude, step) + step, sample);
    }

    static constexpr double maxBits = 16.0;
    static constexpr double threshold = 1.0 / 256.0;

    double mix = 1.0;
    double levels = 256.0; ///< steps per unit of amplitude
};

} // namespace AudioDev
