#pragma once

#include "dsp/Utility.h"

namespace AudioDev
{

/** A sine oscillator for modulation. Its phase starts at 0 and is never reset. */
class SineLfo
{
public:
    void init (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        setRate (rateHz);
    }

    void setRate (double newRateHz) noexcept
    {
        rateHz = newRateHz;
        increment = rateHz / sampleRate * Utility::twoPi;
    }

    /** The sine of the current phase; then advances by one sample. */
    double getNextValue() noexcept
    {
        const auto value = std::sin (phase);
        phase += increment;

        if (phase >= Utility::twoPi)
            phase -= Utility::twoPi;

        return value;
    }

private:
    double sampleRate = Utility::defaultSampleRate;
    double rateHz = 1.0;
    double phase = 0.0, increment = 0.0;
};

} // namespace AudioDev
