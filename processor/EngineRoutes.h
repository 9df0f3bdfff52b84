#pragma once

#include "dsp/AudioDevEffect.h"
#include "processor/ParameterSet.h"

#include <map>

/** For each parameter ID, what hands a raw value to the engine. The switches that only choose a view in the
    editor, and the filter mode, have no route.
*/
using EngineRoutes = std::map<juce::String, std::function<void (double rawValue)>>;

EngineRoutes makeEngineRoutes (const ParameterSet& parameters, AudioDevEffect& engine);
