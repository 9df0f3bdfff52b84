#pragma once

#include "widgets/DimmableComponent.h"
#include "widgets/SliderHandle.h"

#include <array>

/** The base of the straight sliders: a square handle that shows as a dot. A click beside it does nothing. */
class LinearSlider : public DimmableComponent
{
public:
    /** Slot 0 is the handle's; each kind of slider names its others. */
    static constexpr std::size_t handleColour = 0;
    void setColourAt (std::size_t slot, juce::Colour);

    /** The editor's poll: moves the handle when the parameter has changed, or when forced. */
    void checkAndUpdateGui (bool force) { node.followParameter (force); }

protected:
    struct SliderNode final : SliderHandle
    {
        using SliderHandle::SliderHandle;
        void paint (juce::Graphics&) override;

        float dotInset = 0.0f;
    };

    LinearSlider (ParameterManager*, const juce::String& parameterID, SliderHandle::Direction,
                  juce::Colour initialHandle);

    void layOutHandle (int side, float dotInset);

    SliderNode node;
    std::array<juce::Colour, 4> colours;
};

class NVXVerticalSlider final : public LinearSlider
{
public:
    static constexpr std::size_t trackColour = 1;

    NVXVerticalSlider (ParameterManager*, const juce::String& parameterID);

    void paint (juce::Graphics&) override;
    void resized() override { layOutHandle (getWidth(), (float) getWidth() / 4.0f); }
};

class NVXHorizontalSlider final : public LinearSlider
{
public:
    /** The text colour is for the label around the slider. */
    static constexpr std::size_t trackColour = 2, textColour = 3;

    NVXHorizontalSlider (ParameterManager*, const juce::String& parameterID);

    void paint (juce::Graphics&) override;
    void resized() override { layOutHandle (getHeight(), 7.0f); }
};
