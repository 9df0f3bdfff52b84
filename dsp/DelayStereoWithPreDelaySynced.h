#pragma once

#include "dsp/Delay.h"
#include "dsp/DelaySyncedStereo2.h"

/** A pre-delay of up to one second in front of a tempo-synced echo of up to five.
    The template argument has no effect on either.
*/
template <int>
class DelayStereoWithPreDelaySynced
{
public:
    /** Clears both histories and keeps every setting. */
    void init (double sampleRate)
    {
        syncedDelay.init (sampleRate);
        preDelay.init (sampleRate);
        preDelaySmoother.init (sampleRate);
    }

    /** 0 whole note, 1 half, 2 quarter, 3 eighth, 4 sixteenth. */
    void setSyncTime (int noteIndex) noexcept
    {
        syncedDelay.unit.noteIndex = noteIndex;
        syncedDelay.unit.calcDelayTime();
    }

    /** 0 straight, 1 triplet, 2 dotted. */
    void setSyncFeel (int feelIndex) noexcept
    {
        syncedDelay.unit.feelIndex = feelIndex;
        syncedDelay.unit.calcDelayTime();
    }

    void setBpm (double bpm) noexcept { syncedDelay.setBpm (bpm); }
    void setFeedback (double linearGain) noexcept { syncedDelay.unit.feedback = linearGain; }
    void setPreDelay (double timeMs) noexcept { preDelayMs = timeMs; }

    void process (AudioDev::Stereo& frame) noexcept
    {
        if (const auto timeMs = preDelaySmoother.getNextValue (preDelayMs); timeMs == 0.0)
        {
            preDelay.record (frame);
        }
        else
        {
            preDelay.setDelayTime (timeMs);
            preDelay.process (frame);
        }

        syncedDelay.process (frame);
    }

private:
    AudioDev::Delay::DelaySyncedStereo2<5000> syncedDelay;
    double preDelayMs = 0.0;
    AudioDev::Delay::Delay<1000, AudioDev::Stereo> preDelay;
    AudioDev::Smoothing::SmootherGeneric<double> preDelaySmoother { 20.0 };
};
