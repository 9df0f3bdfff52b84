/*
 * Strokes a level track in two parts that meet at the centre of the child node, which follows the
 * parameter and paints itself as a disc.
 */
#include "widgets/NVXHorizontalSlider.h"

NVXHorizontalSlider::NVXHorizontalSlider (ParameterManager* manager, const juce::String& id)
    : node (manager, id, SliderHandle::Direction::rightwards, juce::Colours::grey)
{
    addAndMakeVisible (node);
}

void NVXHorizontalSlider::setColourAt (ColourSlot slot, juce::Colour colour)
{
    colours[slot] = colour;
    node.colour = colours[handleColour];
}

void NVXHorizontalSlider::paint (juce::Graphics& g)
{
    constexpr auto endMargin = 10.0f;
    const auto width = (float) getWidth(), middle = (float) getHeight() * 0.5f, handle = (float) node.getCentre();
    const auto track = colours[trackColour];

    // The gradient spans the whole width, so the joint between the two strokes doesn't show. At
    // width 200 with the handle at 60, they cover 60 to 190 and 10 to 60.
    g.setGradientFill (juce::ColourGradient::horizontal (track.withBrightness (0.5f), 0.0f, track, width));
    g.drawLine (handle, middle, width - endMargin, middle, 2.0f);
    g.drawLine (endMargin, middle, handle, middle, 2.0f);
}

void NVXHorizontalSlider::resized()
{
    node.setSize (getHeight(), getHeight());
    checkAndUpdateGui (true);
}

void NVXHorizontalSlider::SliderNode::paint (juce::Graphics& g)
{
    g.setColour (colour);
    g.fillEllipse (getLocalBounds().reduced (7).toFloat());
}
