#pragma once

#include "widgets/DimmableComponent.h"
#include "widgets/SliderHandle.h"

#include <array>

/** An upright track with a round handle. A click beside the handle does nothing. */
class NVXVerticalSlider final : public DimmableComponent
{
public:
    enum ColourSlot
    {
        handleColour,
        trackColour
    };

    NVXVerticalSlider (ParameterManager*, const juce::String& parameterID);

    void setColourAt (ColourSlot, juce::Colour);

    /** The editor's poll: moves the handle when the parameter has changed, or when forced. */
    void checkAndUpdateGui (bool force) { node.followParameter (force); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    struct SliderNode final : SliderHandle
    {
        using SliderHandle::SliderHandle;
        void paint (juce::Graphics&) override;
    };

    SliderNode node;
    std::array<juce::Colour, 2> colours;
};
