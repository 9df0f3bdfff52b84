#pragma once

#include "widgets/TypedEntryControl.h"

/** Nothing but a value with its unit. Drag the text to change it, double-click it to type, Ctrl+double-click to reset. */
class NVXEditBox final : public TypedEntryControl
{
public:
    NVXEditBox (ParameterManager*, const juce::String& parameterID, ParameterManager::ParamData description);

    void setValueTextColour (juce::Colour colour) { valueTextColour = colour; }
    void deactivate() { setActive (false); }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override { dragArmed = false; }
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void resized() override;

private:
    void drawComponent (juce::Graphics&, float normalisedValue) override;

    bool dragArmed = false;
    juce::Colour valueTextColour = juce::Colours::lightgrey;
};
