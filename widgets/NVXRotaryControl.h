#pragma once

#include "widgets/RotaryKnob.h"

/** The usual knob. A double-click on its value opens typed entry; anywhere else it resets the parameter. */
class NVXRotaryControl final : public RotaryKnob
{
public:
    NVXRotaryControl (ParameterManager* manager, const juce::String& id, ParameterManager::ParamData description)
        : RotaryKnob (manager, id, std::move (description),
                      { .acceptsTyping = true,
                        .large = { 27.0f, 0.7f, 0.7f, { 2, 0, 0, 0 } },
                        .compact = { 20.0f, 0.6f, 0.7f, { 1, -6, 0, -4 } } })
    {
    }
};

/** The knob for a parameter whose texts are not its raw values, so that typing a number would mislead. */
class NVXRotaryControl2 final : public RotaryKnob
{
public:
    NVXRotaryControl2 (ParameterManager* manager, const juce::String& id, ParameterManager::ParamData description)
        : RotaryKnob (manager, id, std::move (description),
                      { .acceptsTyping = false,
                        .large = { 20.0f, 0.6f, 0.7f, { 2, 0, 0, 0 } },
                        .compact = { 20.0f, 0.6f, 0.65f, { 1, 0, 0, 0 } } })
    {
    }
};
