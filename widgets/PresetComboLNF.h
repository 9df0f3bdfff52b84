/*
 * Replaces the JUCE hooks that measure and paint popup menus and combo boxes; JUCE doesn't take
 * ownership of a look-and-feel, so the object has to outlive the components that use it.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A dark, flat look for the preset selector and its menu: no arrow, no border, and a dot for a tick. */
class PresetComboLNF final : public juce::LookAndFeel_V4
{
public:
    PresetComboLNF();

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;

    /* The item's own textColour is ignored; only highlighting decides the colour of the text. */
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

    juce::Font getPopupMenuFont() override { return font; }
    void getIdealPopupMenuItemSize (const juce::String&, bool, int standardHeight, int& width, int& height) override;
    int getPopupMenuBorderSize() override { return 0; }

    void drawComboBox (juce::Graphics&, int width, int height, bool, int, int, int, int, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override { return font; }
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

private:
    void drawSeparator (juce::Graphics&, juce::Rectangle<int> area) const;
    /* Strokes in the current colour, and narrows remainingArea so that the texts drawn later keep
       clear of the arrow. */
    void drawSubMenuArrow (juce::Graphics&, juce::Rectangle<int>& remainingArea) const;

    const juce::Font font;
};
