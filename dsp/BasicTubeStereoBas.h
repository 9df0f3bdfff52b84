#pragma once

#include "dsp/BiquadRBJ.h"
#include "dsp/EnvelopeFollower.h"
#include "dsp/SmootherGeneric.h"
#include "dsp/TanhOverX.h"

/** Saturation by one gain for the stereo pair, taken from its level through a tanh curve: quiet signals are
    lifted and loud ones held down. The drive sets the gains before and after the curve, and the mix.

    @tparam preGainDb, postGainDb  at full drive
    @tparam filterType             the BiquadType of the 10 Hz filter that removes DC from the result
*/
template <int preGainDb, int postGainDb, int filterType>
class BasicTubeStereoBas
{
public:
    BasicTubeStereoBas()
    {
        gain.setValue (1.0);
        init (AudioDev::Utility::defaultSampleRate);
    }

    /** Clears the filter and keeps the gain. */
    void init (double sampleRate) noexcept
    {
        gain.init (sampleRate);
        driveSmoother.init (sampleRate);
        filter.reset();
        filter.calcCoeffs (filterType, filterHz, filterQ, 0.0, sampleRate);
    }

    void process (AudioDev::Stereo& frame) noexcept
    {
        // These depend on the smoothed drive alone, so they stay right for as long as it rests.
        if (const auto newAmount = driveSmoother.getNextValue (drive / 100.0); newAmount != amount)
        {
            amount = newAmount;
            wet = std::sqrt (amount);
            preGain = AudioDev::Utility::decibelsToGain (amount * preGainDb);
            postGain = AudioDev::Utility::decibelsToGain (amount * postGainDb);
        }

        const auto level = (std::abs (frame.left) + std::abs (frame.right)) * 0.5;

        // Silence asks for no particular gain, so the last one stays.
        if (level > 0.0)
            gain.follow (AudioDev::tanhOverX (level * preGain) * (preGain * postGain));

        auto saturated = gain.getValue() * frame;
        filter.process (saturated);

        // Without drive nothing of this is heard, and what follows need not wait for it.
        if (wet > 0.0)
            frame = (1.0 - wet) * frame + wet * saturated;
    }

    /** In percent, 0 to 100. */
    double drive = 0.0;

private:
    static constexpr double attackMs = 0.0, releaseMs = 10.0, settleTo63Percent = -1.00239343;
    static constexpr double filterHz = 10.0, filterQ = 0.5;

    double amount = 0.0, wet = 0.0, preGain = 1.0, postGain = 1.0;
    AudioDev::EnvelopeFollower gain { attackMs, releaseMs, settleTo63Percent };
    AudioDev::Smoothing::SmootherGeneric<double> driveSmoother { 20.0 };
    AudioDev::FilterIIR::BiquadRBJ<AudioDev::Stereo> filter;
};
