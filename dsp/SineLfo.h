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
        turn = Point::at (increment);
        turnsLeft = 0;
    }

    /** The sine of the current phase; then advances by one sample. */
    double getNextValue() noexcept
    {
        // Turning a point on the unit circle follows the phase without a sine. The point is taken from the phase
        // anew before rounding has moved it by 1e-12.
        if (--turnsLeft < 0) [[unlikely]]
        {
            point = Point::at (phase);
            turnsLeft = turnsBetweenResets;
        }

        const auto [cosine, sine] = point;
        point = { cosine * turn.cosine - sine * turn.sine, sine * turn.cosine + cosine * turn.sine };
        advancePhase();
        return sine;
    }

    /** Advances by one sample whose value nobody needs. */
    void skip() noexcept
    {
        turnsLeft = 0;
        advancePhase();
    }

private:
    struct Point
    {
        static Point at (double angle) noexcept { return { std::cos (angle), std::sin (angle) }; }
        double cosine = 1.0, sine = 0.0;
    };

    void advancePhase() noexcept
    {
        phase += increment;

        if (phase >= Utility::twoPi) [[unlikely]]
            phase -= Utility::twoPi;
    }

    static constexpr int turnsBetweenResets = 255;

    double sampleRate = Utility::defaultSampleRate;
    double rateHz = 1.0;
    double phase = 0.0, increment = 0.0;
    Point point, turn;
    int turnsLeft = 0;
};

} // namespace AudioDev
