#pragma once

#include "dsp/Utility.h"

namespace AudioDev
{

/** Follows a target at one speed upwards (attack) and at another downwards (release). */
class EnvelopeFollower
{
public:
    /** @param settleConstant  the natural logarithm of the share of a step that is left when its time is up */
    EnvelopeFollower (double attackTimeMs, double releaseTimeMs, double settleConstant = Utility::settleTo99Percent)
        : attackMs (attackTimeMs),
          releaseMs (releaseTimeMs),
          settle (settleConstant)
    {
        init (sampleRate);
    }

    /** Keeps the current value. */
    void init (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        setAttack (attackMs);
        setRelease (releaseMs);
    }

    void setAttack (double timeMs) noexcept
    {
        attackMs = timeMs;
        attackCoefficient = Utility::glideCoefficient (timeMs, sampleRate, settle);
    }

    void setRelease (double timeMs) noexcept
    {
        releaseMs = timeMs;
        releaseCoefficient = Utility::glideCoefficient (timeMs, sampleRate, settle);
    }

    double getValue() const noexcept { return value; }
    void setValue (double newValue) noexcept { value = newValue; }

    double follow (double target) noexcept
    {
        // One of the two terms is 0. Audio takes either side at random, so a branch would be mispredicted.
        const auto distance = target - value;
        const auto rise = 0.5 * (distance + std::abs (distance));
        const auto step = rise * attackCoefficient + (distance - rise) * releaseCoefficient;

        return value = Utility::flushTiny (value + step);
    }

private:
    double sampleRate = Utility::defaultSampleRate;
    double attackMs, releaseMs, settle;
    double attackCoefficient = 1.0, releaseCoefficient = 1.0;
    double value = 0.0;
};

} // namespace AudioDev
