/*
 * Draws a name and an image in one of two strengths, chosen by a two-state parameter that the base
 * class steps at each press.
 */
#pragma once

#include "resources/Resources.h"
#include "widgets/ParameterComponentDiscrete.h"

/** The product's name and emblem as a switch: opaque when on, half transparent when off. */
class NVXPluginNameButton final : public ParameterComponentDiscrete
{
public:
    NVXPluginNameButton (ParameterManager* manager, const juce::String& id)
        : ParameterComponentDiscrete (manager, id, 2)
    {
    }

    void setText (const juce::String& newText) { text = newText; }
    void setTextColour (juce::Colour colour) { textColour = colour; }

private:
    void drawComponent (juce::Graphics& g, int state) override
    {
        /* withAlpha() replaces the alpha and doesn't scale it: off means 0x80, whatever alpha the
           text colour had. */
        const auto lit = [state] (juce::Colour on) { return state != 0 ? on : on.withAlpha ((juce::uint8) 0x80); };

        g.setFont (font.withHeight (22.0f));
        g.setColour (lit (textColour));
        g.drawText (text, getLocalBounds(), juce::Justification::centredLeft);

        /* JUCE draws images with the current colour's alpha, so this line is what dims the emblem. */
        g.setColour (lit (juce::Colours::white));
        g.drawImageWithin (emblemImage, 164, 0, 37, getHeight() + 1, juce::RectanglePlacement::centred);
    }

    juce::String text { "MyLogo" };
    const juce::Font font = Resources::titleFont();
    juce::Colour textColour = juce::Colours::white;
    const juce::Image emblemImage = Resources::emblem();
};
