/*
 * Strokes an upright track, and lets a square child node follow the parameter and paint a disc in
 * its own middle.
 */
#include "widgets/NVXVerticalSlider.h"

NVXVerticalSlider::NVXVerticalSlider (ParameterManager* manager, const juce::String& id)
    : node (manager, id, SliderHandle::Direction::upwards, juce::Colours::white)
{
    addAndMakeVisible (node);
}

void NVXVerticalSlider::setColourAt (ColourSlot slot, juce::Colour colour)
{
    colours[slot] = colour;
    node.colour = colours[handleColour];
}

void NVXVerticalSlider::paint (juce::Graphics& g)
{
    const auto middle = (float) getWidth() * 0.5f, height = (float) getHeight();
    const auto track = colours[trackColour];

    g.setGradientFill (juce::ColourGradient::vertical (track, 0.0f, track.withBrightness (0.5f), height));
    // Stops half a handle short of both ends: in a view of 20 by 100 it runs from 10 to 90.
    g.drawLine (middle, middle, middle, height - middle, 2.0f);
}

void NVXVerticalSlider::resized()
{
    node.setSize (getWidth(), getWidth());
    // Forced, because a new size moves the handle although the parameter is unchanged.
    checkAndUpdateGui (true);
}

void NVXVerticalSlider::SliderNode::paint (juce::Graphics& g)
{
    g.setColour (colour);
    g.fillEllipse (getLocalBounds().toFloat().getProportion (juce::Rectangle (0.25f, 0.25f, 0.5f, 0.5f)));
}
