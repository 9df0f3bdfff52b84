#pragma once

#include "widgets/LinearSliders.h"
#include "widgets/TypedEntryControl.h"

/** A caption above a horizontal slider above its value. Both texts drag like a knob, and a double-click on
    either opens typed entry.
*/
class NVXHorizontalSliderWithLabelAndTextEditor final : public TypedEntryControl
{
public:
    NVXHorizontalSliderWithLabelAndTextEditor (ParameterManager*, const juce::String& parameterID);

    void setControlName (const juce::String& name) { controlName = name; }
    void setFont (const juce::Font& newFont) { font = newFont; }
    void setColourAt (std::size_t slot, juce::Colour);

    /** The editor's poll: moves the handle and repaints when the parameter has changed. */
    void updateFromParameter();

    void mouseDoubleClick (const juce::MouseEvent&) override;
    void resized() override;

private:
    void drawComponent (juce::Graphics&, float normalisedValue) override;

    juce::String controlName { "CONTROL NAME" };
    juce::Font font;
    juce::Colour textColour { 0x99ffffff };
    NVXHorizontalSlider slider;
};
