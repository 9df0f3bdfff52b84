#pragma once

#include "dsp/DelayBuffer.h"
#include "dsp/SmootherGeneric.h"

#include <algorithm>
#include <array>

namespace AudioDev::Delay
{

/** A delay line whose length is a note value at a tempo, up to maxMs. A new length is reached by a 50 ms
    glide. Each sample takes one getValue and then one setValue, so the caller chooses what is fed back.
*/
template <int maxMs, typename Sample = double>
class DelaySyncedUnit2
{
public:
    /** Clears the history and starts the glide again from no delay. */
    void init (double newSampleRate)
    {
        sampleRate = newSampleRate;
        delaySmoother.init (sampleRate);
        delaySmoother.reset (0.0);
        buffer.init ((int) (sampleRate * (maxMs / 1000.0)));
        calcDelayTime();
    }

    /** Call after changing tempo, noteIndex or feelIndex. An index out of range means no delay. */
    void calcDelayTime() noexcept
    {
        constexpr std::array beatsPerNote { 4.0, 2.0, 1.0, 0.5, 0.25 };
        constexpr std::array feelFactors { 1.0, 2.0 / 3.0, 1.5 };

        const auto note = (std::size_t) noteIndex, feel = (std::size_t) feelIndex;
        const auto isValid = note < beatsPerNote.size() && feel < feelFactors.size();
        const auto timeMs = isValid ? 60000.0 / tempo * beatsPerNote[note] * feelFactors[feel] : 0.0;

        targetSamples = std::min (timeMs, (double) maxMs) * 0.001 * sampleRate;
    }

    /** Advances the glide and gives the delayed sample. */
    void getValue (Sample& delayed) noexcept
    {
        // At a fractional sample rate maxMs lies a little beyond the oldest stored sample.
        const auto delaySamples = std::min (delaySmoother.getNextValue (targetSamples), (double) buffer.getLength());
        const auto whole = (int) delaySamples;

        delayed = buffer.read (whole, delaySamples - whole, Sample {});
    }

    void setValue (Sample input, Sample feedbackSource) noexcept { buffer.write (input + feedback * feedbackSource); }

    double tempo = 120.0;  ///< beats per minute, positive
    int noteIndex = 2;     ///< 0 whole, 1 half, 2 quarter, 3 eighth, 4 sixteenth
    int feelIndex = 0;     ///< 0 straight, 1 triplet, 2 dotted
    double feedback = 0.0; ///< linear

private:
    DelayBuffer<Sample> buffer;
    double sampleRate = Utility::defaultSampleRate;
    double targetSamples = 0.0;
    Smoothing::SmootherGeneric<double> delaySmoother { 50.0 };
};

} // namespace AudioDev::Delay
