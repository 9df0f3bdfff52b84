#pragma once

#include "dsp/SmootherGeneric.h"

namespace AudioDev
{

/** A gain that starts at unity and reaches a new setting in 20 ms. */
class SmoothedGain
{
public:
    void init (double sampleRate) noexcept { smoother.init (sampleRate); }
    void setDecibels (double gainDb) noexcept { target = Utility::decibelsToGain (gainDb); }
    void process (Stereo& frame) noexcept { frame = smoother.getNextValue (target) * frame; }

private:
    double target = 1.0;
    Smoothing::SmootherGeneric<double> smoother { 20.0, 1.0 };
};

} // namespace AudioDev
