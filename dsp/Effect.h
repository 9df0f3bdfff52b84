#pragma once

/** A stereo effect that works one frame at a time. */
class Effect
{
public:
    virtual ~Effect() = default;

    /** Prepares for a sample rate in Hz. The only operation that may allocate. */
    virtual void init (double sampleRate) = 0;

    /** Replaces both samples with the effect's output. */
    virtual void process (double& left, double& right) = 0;
};
