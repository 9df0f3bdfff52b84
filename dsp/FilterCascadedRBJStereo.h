#pragma once

#include "dsp/BiquadRBJ.h"

#include <array>

namespace AudioDev::FilterIIR
{

/** Four equal stereo biquads whose coefficients follow a frequency: a steep low or high cut. */
class FilterCascadedRBJStereo
{
public:
    explicit FilterCascadedRBJStereo (BiquadType filterType = lowPass) : type (filterType) { init (sampleRate); }

    /** Clears the filters' states. */
    void init (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        setFrequency (frequencyHz);

        for (auto& stage : stages)
            stage.reset();
    }

    void setFrequency (double newFrequencyHz) noexcept
    {
        frequencyHz = newFrequencyHz;

        for (auto& stage : stages)
            stage.calcCoeffs (type, frequencyHz, q, gainDb, sampleRate);
    }

    std::array<BiquadRBJ<Stereo>, 4> stages;

private:
    static constexpr double q = 0.5, gainDb = 0.0;

    BiquadType type;
    double sampleRate = Utility::defaultSampleRate;
    double frequencyHz = 1000.0;
};

} // namespace AudioDev::FilterIIR
