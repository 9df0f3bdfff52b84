/*
 * Draws one of four icons by collecting its solid parts in one path and its lines in another, so
 * that one colour choice and one pair of draw calls serve them all; a press calls onClick.
 */
#include "widgets/NVXPresetButton.h"

void NVXPresetButton::mouseDown (const juce::MouseEvent&)
{
    if (onClick != nullptr)
        onClick();
}

void NVXPresetButton::paint (juce::Graphics& g)
{
    constexpr auto dotDiameter = 4.5f;
    const auto width = (float) getWidth(), height = (float) getHeight();

    // On whole pixels, also at odd sizes.
    const auto centre = getLocalBounds().getCentre().toFloat();

    juce::Path filled, stroked;

    switch (buttonType)
    {
        case Type::leftTriangle: filled.addTriangle (width, 0.0f, 0.0f, centre.y, width, height); break;
        case Type::rightTriangle: filled.addTriangle (0.0f, 0.0f, width, centre.y, 0.0f, height); break;

        case Type::threeDots:
            // At a width of 20 the dots start at 0, 7.75 and 15.5, so the outer ones touch the
            // edges.
            for (const auto x : { 0.0f, centre.x - dotDiameter / 2.0f, width - dotDiameter })
                filled.addEllipse (x, centre.y - dotDiameter / 2.0f, dotDiameter, dotDiameter);

            break;

        case Type::arrowIntoTray:
            // One pixel in from the edges, as the two-pixel stroke reaches one pixel to either
            // side.
            stroked.startNewSubPath (1.0f, height - 6.0f);
            stroked.lineTo (1.0f, height - 1.0f);
            stroked.lineTo (width - 1.0f, height - 1.0f);
            stroked.lineTo (width - 1.0f, height - 6.0f);
            stroked.startNewSubPath (centre.x, 1.0f);
            stroked.lineTo (centre.x, 7.0f);
            filled.addTriangle (centre.x - 4.0f, 7.0f, centre.x + 4.0f, 7.0f, centre.x, 12.0f);
            break;
    }

    g.setColour (isMouseOver ? hoverColour : juce::Colours::grey);
    g.strokePath (stroked, juce::PathStrokeType (2.0f));
    g.fillPath (filled);
}
