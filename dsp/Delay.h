#pragma once

#include "dsp/DelayBuffer.h"
#include "dsp/Utility.h"

namespace AudioDev::Delay
{

/** A fractional delay line with feedback that holds up to maxMs. Its output is the delayed signal alone. */
template <int maxMs, typename Sample = double>
class Delay
{
public:
    /** Clears the history; keeps the delay time and the feedback. The rate must give at least one sample. */
    void init (double newSampleRate)
    {
        sampleRate = newSampleRate;
        buffer.init ((int) (sampleRate * (maxMs / 1000.0)));
        setDelayTime (delayMs);
    }

    /** From 0 to maxMs, where the full length comes round to no delay. Cheap enough for every sample. */
    void setDelayTime (double timeMs) noexcept
    {
        delayMs = timeMs;

        const auto delaySamples = timeMs * 0.001 * sampleRate;
        whole = (int) delaySamples;
        fraction = delaySamples - whole;

        if (whole >= buffer.getLength())
            whole = 0;
    }

    /** Reads before it writes, so a delay of zero returns the input itself. */
    void process (Sample& sample) noexcept
    {
        const auto delayed = buffer.read (whole, fraction, sample);
        buffer.write (feedback * delayed + sample);
        sample = delayed;
    }

    /** Does what process does at a delay of zero without feedback: the sample passes, and is remembered. */
    void record (Sample sample) noexcept { buffer.write (sample); }

    /** The linear share of the output that goes back into the line. */
    double feedback = 0.0;

private:
    DelayBuffer<Sample> buffer;
    double sampleRate = Utility::defaultSampleRate;
    double delayMs = 0.0;
    double fraction = 0.0;
    int whole = 0;
};

} // namespace AudioDev::Delay
