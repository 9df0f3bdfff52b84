#pragma once

#include "dsp/Delay.h"
#include "dsp/SineLfo.h"

/** Bends the pitch by sweeping a delay between minMs and minMs + rangeMs x depth with a sine. */
template <int minMs, int rangeMs, typename Sample = double>
class Vibrato
{
public:
    /** Clears the line; the LFO keeps its phase. */
    void init (double sampleRate)
    {
        line.init (sampleRate);
        lfo.init (sampleRate);
    }

    void setRate (double rateHz) noexcept { lfo.setRate (rateHz); }

    void process (Sample& sample) noexcept
    {
        // At depth 0 the sine is multiplied away. The phase and the line still move on, to be right when it rises.
        if (minMs == 0 && depth == 0.0)
        {
            lfo.skip();
            line.record (sample);
            return;
        }

        line.setDelayTime (minMs + (lfo.getNextValue() + 1.0) * 0.5 * rangeMs * depth);
        line.process (sample);
    }

    /** From 0 to 1. */
    double depth = 0.0;

private:
    AudioDev::Delay::Delay<2 * rangeMs, Sample> line;
    AudioDev::SineLfo lfo;
};
