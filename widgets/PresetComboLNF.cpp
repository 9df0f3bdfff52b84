/*
 * Paints the popup menu and the combo box in flat colours around a single font.
 * drawPopupMenuItem() works through a shrinking rectangle: the icon or dot takes the left end, the
 * submenu arrow the right, and the texts share what is left. The order of its steps therefore
 * fixes the layout, and the colour set last is the one the arrow gets.
 */
#include "widgets/PresetComboLNF.h"

#include "resources/Resources.h"

namespace
{
const juce::Colour panelColour { 0xff212427 }, highlightColour { 0xff2f3338 };
} // namespace

PresetComboLNF::PresetComboLNF() : font (Resources::controlFont().withHeight (15.0f))
{
    // JUCE asks this colour whether the menu window is opaque. It has to be transparent, as the
    // panel leaves the leftmost pixel column unpainted.
    setColour (juce::PopupMenu::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::PopupMenu::headerTextColourId, juce::Colours::white);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, highlightColour);
}

void PresetComboLNF::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.setColour (panelColour);
    g.fillRect (juce::Rectangle (width, height).withTrimmedLeft (1));
}

void PresetComboLNF::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                        bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                        const juce::String& text, const juce::String& shortcutText,
                                        const juce::Drawable* icon, const juce::Colour*)
{
    if (isSeparator)
        return drawSeparator (g, area);

    const auto textColour = isHighlighted ? juce::Colours::white : juce::Colours::lightgrey;
    auto arrowColour = textColour.withMultipliedAlpha (isActive ? 1.0f : 0.5f);
    auto rest = area.reduced (1);

    if (isHighlighted && isActive)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (rest);
        arrowColour = findColour (juce::PopupMenu::highlightedTextColourId);
    }

    rest.reduce (std::min (5, area.getWidth() / 20), 0);

    // A row of 22 pixels leaves 20 here and room for a height of 15.4, so the font stays at 15; a
    // row of 17 leaves 15 and shrinks it to about 11.5.
    const auto maxFontHeight = (float) rest.getHeight() / 1.3f;
    const auto itemFont = font.withHeight (std::min (font.getHeight(), maxFontHeight));
    // Taken off even without an icon or a tick, so that plain and ticked texts line up.
    const auto iconArea = rest.removeFromLeft (juce::roundToInt (maxFontHeight)).toFloat();

    g.setColour (arrowColour);

    if (icon != nullptr)
    {
        using Placement = juce::RectanglePlacement;
        icon->drawWithin (g, iconArea, Placement::centred | Placement::onlyReduceInSize, 1.0f);
        rest.removeFromLeft (juce::roundToInt (maxFontHeight * 0.5f));
    }
    else if (isTicked)
    {
        // The arrow of a ticked item takes on the dot's colour.
        g.setColour (textColour);
        g.fillEllipse (iconArea.withSizeKeepingCentre (8.0f, 8.0f));
    }

    if (hasSubMenu)
        drawSubMenuArrow (g, rest);

    rest.removeFromRight (3);

    g.setColour (textColour);
    g.setFont (itemFont);
    g.drawFittedText (text, rest, juce::Justification::centredLeft, 1, 0.0f);

    g.setFont (itemFont.withHeight (itemFont.getHeight() * 0.75f).withHorizontalScale (0.95f));
    g.drawText (shortcutText, rest, juce::Justification::centredRight);
}

void PresetComboLNF::drawSeparator (juce::Graphics& g, juce::Rectangle<int> area) const
{
    auto line = area.reduced (5, 0);
    // Puts the line in the middle: of nine rows, four are cut off above it.
    line.removeFromTop (juce::roundToInt ((float) line.getHeight() * 0.5f - 0.5f));

    g.setColour (findColour (juce::PopupMenu::textColourId).withAlpha ((juce::uint8) 0x4c));
    g.fillRect (line.removeFromTop (1));
}

void PresetComboLNF::drawSubMenuArrow (juce::Graphics& g, juce::Rectangle<int>& remainingArea) const
{
    // With an ascent of 12, the arrow's path is 7.2 high and 4.3 wide, and a strip of 7 pixels is
    // cut off for it.
    const auto height = 0.6f * font.getAscent();
    const auto x = (float) remainingArea.removeFromRight ((int) height).getX();
    const auto y = (float) remainingArea.getCentreY();

    juce::Path arrow;
    arrow.startNewSubPath (x, y - height / 2.0f);
    arrow.lineTo (x + 0.6f * height, y);
    arrow.lineTo (x, y + height / 2.0f);
    g.strokePath (arrow, juce::PathStrokeType (2.0f));
}

void PresetComboLNF::getIdealPopupMenuItemSize (const juce::String& text, bool, int standardHeight, int& width,
                                                int& height)
{
    // The unnamed flag marks separators, which get the same height as items.
    width = (int) std::ceil (font.getStringWidthFloat (text));
    height = standardHeight;
}

void PresetComboLNF::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox&)
{
    g.setColour (panelColour);
    g.fillRoundedRectangle (juce::Rectangle (width - 1, height).toFloat(), 2.0f);
}

void PresetComboLNF::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The whole box, since no arrow is drawn that would need room.
    label.setBounds (box.getLocalBounds());
    label.setFont (getComboBoxFont (box));
}
