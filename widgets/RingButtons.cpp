/*
 * Draws three kinds of round button, each from the state that the stepping base class passes in.
 * The ring and symbol colours are shared fields, read afresh at each drawing. Only the feel button
 * sets its own defaults for them.
 */
#include "widgets/RingButtons.h"

namespace
{
constexpr std::array feelLetters { "S", "T", "D" };
} // namespace

RingButton::RingButton (ParameterManager* manager, const juce::String& id, int stateCount)
    : ParameterComponentDiscrete (manager, id, stateCount)
{
}

void RingButton::drawRing (juce::Graphics& g, float inset) const
{
    juce::Path circle;
    circle.addEllipse (getLocalBounds().toFloat().reduced (inset));

    g.setColour (ringColour);
    g.strokePath (circle, { 1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::butt });
}

void NVXPowerButton::drawComponent (juce::Graphics& g, int state)
{
    drawRing (g, 2.0f);

    // The inner ellipse shows only in a small window, where it fills out the disc's soft edge.
    juce::Path lamp;

    for (const auto inset : { 6.0f, 7.0f })
        lamp.addEllipse (getLocalBounds().toFloat().reduced (inset));

    g.setColour (state != 0 ? symbolColour : symbolColour.withAlpha ((juce::uint8) 0x40));
    g.fillPath (lamp);
}

void NVXTriangleButton::drawComponent (juce::Graphics& g, int state)
{
    drawRing (g, 2.0f);

    const auto area = getLocalBounds().toFloat().reduced (5.0f);
    const auto centre = area.getCentre();

    juce::Path triangle;
    // In a button of 30 by 30 the base lies at y 7 and the tip at 24, pointing down. The half turn
    // about the centre at 15 puts them at 23 and 6, pointing up.
    triangle.addTriangle (area.getX(), 7.0f, area.getRight(), 7.0f, centre.x, area.getBottom() - 1.0f);

    if (state != 0)
        triangle.applyTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::pi, centre.x, centre.y));

    g.setColour (symbolColour);
    g.fillPath (triangle);
}

// The state count follows the letters, so a new letter adds a step; the parameter's range has to
// reach it, since writes are clipped.
NVXFeelToggleButton::NVXFeelToggleButton (ParameterManager* manager, const juce::String& id)
    : RingButton (manager, id, (int) feelLetters.size())
{
    symbolColour = juce::Colours::grey;
    ringColour = juce::Colours::lightgrey;
}

void NVXFeelToggleButton::drawComponent (juce::Graphics& g, int state)
{
    g.setColour (ringColour);
    g.drawEllipse (getLocalBounds().toFloat().reduced (1.0f), 1.0f);

    g.setColour (symbolColour);
    g.setFont (9.0f);

    // A state without a letter leaves the ring empty instead of indexing past the array.
    if (juce::isPositiveAndBelow (state, feelLetters.size()))
        g.drawText (feelLetters[(std::size_t) state], getLocalBounds(), juce::Justification::centred);
}
