#pragma once

#include "dsp/EnvelopeFollower.h"
#include "dsp/SmootherGeneric.h"

#include <algorithm>

namespace AudioDev::Compression
{

/** Lowers a stereo signal while a separate key signal is above a threshold. */
class DuckerStereo
{
public:
    virtual ~DuckerStereo() = default;

    /** Ends a running hold and keeps the current reduction. */
    virtual void init (double newSampleRate)
    {
        sampleRate = newSampleRate;
        reductionDb.init (sampleRate);
        setHold (holdMs);
        hold = {};
        direction = Direction::none;
        ratioSmoother.init (sampleRate);
        thresholdSmoother.init (sampleRate);
    }

    void setThreshold (double newThresholdDb) noexcept { thresholdDb = newThresholdDb; }

    /** 1 or more. */
    void setRatio (double newRatio) noexcept { ratio = newRatio; }

    void setAttack (double timeMs) noexcept { reductionDb.setAttack (timeMs); }
    void setRelease (double timeMs) noexcept { reductionDb.setRelease (timeMs); }

    void setHold (double timeMs) noexcept
    {
        holdMs = timeMs;
        holdSamples = (int) (timeMs * 0.001 * sampleRate);
    }

    void process (Stereo& frame, double key) noexcept
    {
        auto changeDb = getGainChangeDb (key);
        limitGainRange (changeDb);

        const auto gain = reductionToGain (-followAndHold (-changeDb));
        applyLookahead (frame.left, frame.right);
        frame = gain * frame;
    }

protected:
    /** May filter the key before its level is measured. */
    virtual void processDetectionSignal (double& /*left*/, double& /*right*/) {}

    /** May delay the signal before the gain is applied. */
    virtual void applyLookahead (double& /*left*/, double& /*right*/) {}

    /** May limit the wanted change (0 dB or below) before attack, hold and release. */
    virtual void limitGainRange (double& /*changeDb*/) {}

private:
    enum class Direction
    {
        none,
        rising,
        falling
    };

    struct Hold
    {
        bool isRunning = false;
        int elapsedSamples = 0;
        double peakDb = 0.0;
    };

    double getGainChangeDb (double key) noexcept
    {
        auto keyLeft = key, keyRight = key;
        processDetectionSignal (keyLeft, keyRight);

        const auto level = (std::abs (keyLeft) + std::abs (keyRight)) * 0.5;
        const auto currentThresholdDb = thresholdSmoother.getNextValue (thresholdDb);
        const auto currentRatio = ratioSmoother.getNextValue (ratio);

        // Below the threshold the change is 0 at any ratio, so the level needs no logarithm. That holds for
        // silence too, unless the threshold lies under the level that silence counts as.
        if (level < thresholdToGain (currentThresholdDb) && currentThresholdDb >= Utility::floorDb)
            return 0.0;

        return std::min (0.0, (currentThresholdDb - Utility::gainToDecibels (level)) * (1.0 - 1.0 / currentRatio));
    }

    /** The reduction to apply now. A hold starts when the envelope turns down, and starts over when it turns up. */
    double followAndHold (double wantedDb) noexcept
    {
        const auto previousDb = reductionDb.getValue();
        const auto previousDirection = direction;

        if (wantedDb != previousDb)
            direction = wantedDb > previousDb ? Direction::rising : Direction::falling;

        const auto currentDb = reductionDb.follow (wantedDb);

        if (! hold.isRunning && previousDirection == Direction::rising && direction == Direction::falling)
            hold = { true, 0, previousDb };

        if (! hold.isRunning)
            return currentDb;

        if (previousDirection == Direction::falling && direction == Direction::rising)
            hold.elapsedSamples = 0;

        hold.peakDb = std::max (hold.peakDb, currentDb);

        if (++hold.elapsedSamples >= holdSamples)
        {
            hold.isRunning = false;
            reductionDb.setValue (hold.peakDb);
        }

        return hold.peakDb;
    }

    double sampleRate = Utility::defaultSampleRate;
    double ratio = 1.0, thresholdDb = 0.0, holdMs = 0.0;
    int holdSamples = 0;

    EnvelopeFollower reductionDb { 0.0, 0.0 };
    Direction direction = Direction::none;
    Hold hold;
    Smoothing::SmootherGeneric<double> ratioSmoother { 20.0, 1.0 }, thresholdSmoother { 20.0 };
    Utility::CachedGain thresholdToGain, reductionToGain;
};

} // namespace AudioDev::Compression
