#pragma once

#include "dsp/EnvelopeFollower.h"
#include "dsp/SmootherGeneric.h"

#include <algorithm>

namespace AudioDev::Compression
{

/** Holds a stereo signal at full scale: instant attack, 100 ms release. Fades itself in over its first 20 ms. */
class PeakLimiter
{
public:
    /** Keeps the current reduction. */
    void init (double sampleRate) noexcept
    {
        limiterEnvelope.init (sampleRate);
        limiterMix.init (sampleRate);
    }

    void process (Stereo& frame) noexcept
    {
        const auto peak = std::max (std::abs (frame.left), std::abs (frame.right));

        // Up to full scale the level is at most 0 dB, so it needs no logarithm.
        const auto overDb = peak > 1.0 ? Utility::gainToDecibels (peak) : 0.0;

        const auto gain = toGain (-limiterEnvelope.follow (overDb));
        const auto mix = limiterMix.getNextValue (limiterOn ? 1.0 : 0.0);

        frame = (1.0 - mix) * frame + mix * (gain * frame);
    }

private:
    static constexpr bool limiterOn = true;

    EnvelopeFollower limiterEnvelope { 0.0, 100.0 };
    Smoothing::SmootherGeneric<double> limiterMix { 20.0 };
    Utility::CachedGain toGain;
};

} // namespace AudioDev::Compression
