#pragma once

#include "dsp/DelaySyncedUnit2.h"

namespace AudioDev::Delay
{

/** A tempo-synced stereo echo. Its output is the delayed signal alone. */
template <int maxMs>
class DelaySyncedStereo2
{
public:
    void init (double sampleRate) { unit.init (sampleRate); }

    /** The tempo must be positive. */
    void setBpm (double bpm) noexcept
    {
        unit.tempo = bpm;
        unit.calcDelayTime();
    }

    void process (Stereo& frame) noexcept
    {
        Stereo delayed;
        unit.getValue (delayed);
        unit.setValue (frame, crossFeedback ? Stereo { delayed.right, delayed.left } : delayed);
        frame = delayed;
    }

    /** Feeds each side's echo into the other side. */
    bool crossFeedback = false;

    /** Left and right always have the same timing, so one unit carries both. */
    DelaySyncedUnit2<maxMs, Stereo> unit;
};

} // namespace AudioDev::Delay
