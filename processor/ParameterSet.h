#pragma once

#include "processor/ParameterManager.h"

#include <array>
#include <vector>

/** The descriptions of the 51 parameters. Their IDs, ranges and order are in users' projects: never change them. */
struct ParameterSet
{
    using ParamData = ParameterManager::ParamData;

    struct Band
    {
        ParamData delayPower, gain, delayTime, delayFeel, delayFeedback, delayAdvanced;
        ParamData saturation, bitcrush, detune, panning;
    };

    ParameterSet();

    ParamData power, inputGain, outputGain, mix, haas;
    ParamData delayPower, delayPredelayMain, delayTimeMain, delayFeelMain, delayFeedbackMain;
    ParamData loCut, hiCut, filterMode;
    std::array<Band, 3> bands;
    ParamData duckerAdvanced, duckerThreshold, duckerRatio, duckerAttack, duckerHold, duckerRelease;
    ParamData splitterFrequency1, splitterFrequency2;

    /** All of the above, as the host lists them. */
    std::vector<const ParamData*> inHostOrder;

    JUCE_DECLARE_NON_COPYABLE (ParameterSet)
};
