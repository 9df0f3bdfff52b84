/*
 * Places the handle and draws the tracks of the straight sliders. The node is a child that follows
 * the parameter and paints the dot, while the slider behind it paints the line. A resize goes
 * through layOutHandle(), which sets the node's size before it asks for a new position.
 */
#include "widgets/LinearSliders.h"

LinearSlider::LinearSlider (ParameterManager* manager, const juce::String& id, SliderHandle::Direction direction,
                            juce::Colour initialHandle)
    : node (manager, id, direction, initialHandle)
{
    addAndMakeVisible (node);
}

void LinearSlider::setColourAt (std::size_t slot, juce::Colour colour)
{
    colours[slot] = colour;
    // Slot 0 is copied whichever slot changes, so the first call replaces the constructor's handle
    // colour.
    node.colour = colours[handleColour];
}

void LinearSlider::layOutHandle (int side, float dotInset)
{
    node.dotInset = dotInset;
    node.setSize (side, side);
    // A resize does not change the parameter, so the update has to be forced.
    checkAndUpdateGui (true);
}

void LinearSlider::SliderNode::paint (juce::Graphics& g)
{
    g.setColour (colour);
    // A vertical slider 24 wide has an inset of 6, which leaves a dot 12 across.
    g.fillEllipse (getLocalBounds().toFloat().reduced (dotInset));
}

NVXVerticalSlider::NVXVerticalSlider (ParameterManager* manager, const juce::String& id)
    : LinearSlider (manager, id, SliderHandle::Direction::upwards, juce::Colours::white)
{
}

void NVXVerticalSlider::paint (juce::Graphics& g)
{
    const auto middle = (float) getWidth() * 0.5f, height = (float) getHeight();
    const auto track = colours[trackColour];

    g.setGradientFill (juce::ColourGradient::vertical (track, 0.0f, track.withBrightness (0.5f), height));
    // The line stops half a handle short of each edge: in 24 by 120 it runs from 12 to 108.
    g.drawLine (middle, middle, middle, height - middle, 2.0f);
}

NVXHorizontalSlider::NVXHorizontalSlider (ParameterManager* manager, const juce::String& id)
    : LinearSlider (manager, id, SliderHandle::Direction::rightwards, juce::Colours::grey)
{
}

void NVXHorizontalSlider::paint (juce::Graphics& g)
{
    constexpr auto endMargin = 10.0f;
    const auto width = (float) getWidth(), middle = (float) getHeight() * 0.5f, handle = (float) node.getCentre();
    const auto track = colours[trackColour];

    // The gradient spans the whole width, so the two lines meet at the handle in the same colour.
    g.setGradientFill (juce::ColourGradient::horizontal (track.withBrightness (0.5f), 0.0f, track, width));
    g.drawLine (handle, middle, width - endMargin, middle, 2.0f);
    g.drawLine (endMargin, middle, handle, middle, 2.0f);
}
