#pragma once

#include "dsp/Utility.h"

namespace AudioDev::Smoothing
{

/** A one-pole glide that ends exactly on its target. The owner passes the target to every step. */
template <typename Value>
class SmootherGeneric
{
public:
    /** Jumps to its targets until init is called, then glides in 500 ms. */
    SmootherGeneric() = default;

    /** @param glideTimeMs  the time for 99 % of a step */
    explicit SmootherGeneric (double glideTimeMs, Value initialValue = 0) : timeMs (glideTimeMs), value (initialValue)
    {
        init (Utility::defaultSampleRate);
    }

    /** Keeps the current value. */
    void init (double sampleRate) noexcept
    {
        coefficient = Utility::glideCoefficient (timeMs, sampleRate);
        reset (value);
    }

    void reset (Value newValue) noexcept
    {
        value = newValue;
        previous = value != 0 ? -value : 1;
    }

    Value getNextValue (Value target) noexcept
    {
        // At rest: either way below, this would be all that happens.
        if (target == value) [[likely]]
            return previous = value;

        const Value next = (target - value) * coefficient + value;

        // Rounding stalls the glide just short of the target; that is the moment to land on it.
        if (next == previous)
            return previous = value = target;

        previous = value;
        return value = next;
    }

private:
    double timeMs = 500.0;
    double coefficient = 1.0;
    Value value = 0;
    Value previous = -1;
};

} // namespace AudioDev::Smoothing
