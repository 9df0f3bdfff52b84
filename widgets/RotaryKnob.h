#pragma once

#include "widgets/TypedEntryControl.h"

#include <array>

/** A 270-degree knob with five tick texts, a caption, and its value in the opening at the bottom.
    The setters only store; call them before the knob is shown.
*/
class RotaryKnob : public TypedEntryControl
{
public:
    enum ColourRole
    {
        valueColour, ///< the inner sector and the value arc
        trackColour,
        bodyColour,
        nameColour,
        valueTextColour,
        tickColour
    };

    void setCaption (const juce::String& name) { caption = name; }

    /** From the start of the scale at the lower left to its end at the lower right. */
    void setTickTexts (const std::array<juce::String, 5>& texts) { tickTexts = texts; }

    void setKnobColour (ColourRole role, juce::Colour colour) { knobColours[role] = colour; }
    void setFont (const juce::Font& newFont) { font = newFont; }

    /** A bipolar knob's value arc starts at the top. */
    void setBipolar (bool on) { bipolar = on; }

    void mouseDoubleClick (const juce::MouseEvent&) override;

    /** The large layout is made for 150 x 150 pixels, the small one for 115 x 115. */
    bool largeLayout = true;

    /** Pixels taken off the height that the circles may use. */
    int bottomInset = 0;

protected:
    /** The measures that differ between the kinds of knob, within one layout. */
    struct Trim
    {
        float captionRise;     ///< from the knob's bottom edge to the top of the caption
        float innerBrightness; ///< at the top of the inner sector
        float arcBrightness;
        juce::BorderSize<int> valueTextInset; ///< from the text editor's bounds
    };

    struct Style
    {
        bool acceptsTyping;
        Trim large, compact;
    };

    RotaryKnob (ParameterManager*, const juce::String& parameterID, ParameterManager::ParamData, const Style&);

private:
    struct Layout;

    void drawComponent (juce::Graphics&, float normalisedValue) override;
    void drawScaleTexts (juce::Graphics&, const Layout&, const Trim&) const;
    void drawDial (juce::Graphics&, const Layout&, const Trim&, float normalisedValue) const;

    const Style style;
    std::array<juce::Colour, 6> knobColours;
    juce::String caption { "VOLUME" };
    std::array<juce::String, 5> tickTexts { "0", "25", "50", "75", "100" };
    juce::Font font;
    bool bipolar = false;
};
