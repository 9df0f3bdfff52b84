#pragma once

#include "widgets/SliderHandle.h"

#include <array>

/** A level track with a round handle. A click beside the handle does nothing. */
class NVXHorizontalSlider final : public juce::Component
{
public:
    /** The slider itself draws only the handle and the track; the text colour is for its label. */
    enum ColourSlot
    {
        handleColour,
        spareColour,
        trackColour,
        textColour
    };

    NVXHorizontalSlider (ParameterManager*, const juce::String& parameterID);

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
    std::array<juce::Colour, 4> colours;
};
