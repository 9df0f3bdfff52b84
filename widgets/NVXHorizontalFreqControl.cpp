/*
 * Links four handles through their owner. A dragged node reads its neighbours' centres to stay
 * between them, and a node that is hovered or dragged reports its index, by which paint() finds
 * the name and value to show. The index is also the order along the axis, and it decides a node's
 * width and shape.
 */
#include "widgets/NVXHorizontalFreqControl.h"

namespace
{
constexpr int cutNodeWidth = 6, crossoverNodeWidth = 10;
constexpr int minNodeDistance = 7;
} // namespace

// Each node takes its parameter ID from params while it is built, so params has to stay declared
// before nodes.
NVXHorizontalFreqControl::NVXHorizontalFreqControl (ParameterManager* manager, const ParamData& lowCut,
                                                    const ParamData& crossover1, const ParamData& crossover2,
                                                    const ParamData& highCut)
    : params { lowCut, crossover1, crossover2, highCut },
      nodes { { { *this, manager, 0 }, { *this, manager, 1 }, { *this, manager, 2 }, { *this, manager, 3 } } }
{
    for (auto& node : nodes)
        addAndMakeVisible (node);
}

void NVXHorizontalFreqControl::setColourAt (ColourSlot slot, juce::Colour colour)
{
    colours[slot] = colour;

    for (auto& node : nodes)
        node.colour = colours[nodeColour];
}

void NVXHorizontalFreqControl::checkAndUpdateGui (bool force)
{
    for (auto& node : nodes)
        node.followParameter (force);
}

void NVXHorizontalFreqControl::setHoveredNode (std::optional<std::size_t> index)
{
    // Hovering and each step of a drag report here; exchange() returns the old index, so only a
    // change asks for a repaint.
    if (std::exchange (hoveredNode, index) != index)
        repaint();
}

void NVXHorizontalFreqControl::paint (juce::Graphics& g)
{
    // The dereferences below rely on this return.
    if (! hoveredNode)
        return;

    const auto& param = params[*hoveredNode];
    const auto valueText = param.valueToText (nodes[*hoveredNode].getValueToPaint()) + param.label;
    // In a control of 400 by 100 the box starts at (285, 65), which leaves 5 pixels to the right
    // and below.
    const auto box = juce::Rectangle (getWidth() - 115, getHeight() - 35, 110, 30).toFloat();

    g.setColour (colours[readoutFillColour]);
    g.fillRoundedRectangle (box, 5.0f);

    g.setColour (colours[readoutTextColour]);
    g.setFont (12.0f);
    g.drawText (param.name, box, juce::Justification::centredTop);
    g.drawText (valueText, box, juce::Justification::centredBottom);
}

void NVXHorizontalFreqControl::resized()
{
    // The sizes have to be set before the forced update places the nodes.
    for (auto& node : nodes)
        node.setSize (node.isCut() ? cutNodeWidth : crossoverNodeWidth, getHeight());

    checkAndUpdateGui (true);
}

NVXHorizontalFreqControl::SliderNode::SliderNode (NVXHorizontalFreqControl& control, ParameterManager* manager,
                                                  std::size_t index)
    : SliderHandle (manager, control.params[index].paramID, Direction::rightwards, juce::Colours::grey),
      owner (control),
      nodeIndex (index)
{
}

// With neighbours at 40 and 60, a drag to 30 stops at 47 and one to 90 stops at 53. With crossed
// neighbours at 45 and 40 the limits are 52 and 33, and the node goes to 33.
void NVXHorizontalFreqControl::SliderNode::dragTo (int centre)
{
    // In this order: between crossed neighbours the upper limit wins.
    if (nodeIndex > 0)
        centre = std::max (centre, owner.nodes[nodeIndex - 1].getCentre() + minNodeDistance);

    if (nodeIndex < numNodes - 1)
        centre = std::min (centre, owner.nodes[nodeIndex + 1].getCentre() - minNodeDistance);

    SliderHandle::dragTo (centre);
    owner.setHoveredNode (nodeIndex);
}

void NVXHorizontalFreqControl::SliderNode::paint (juce::Graphics& g)
{
    const auto width = (float) getWidth(), height = (float) getHeight();

    // A cut's line runs along its outer edge, a crossover's down its middle; both markers point along the line.
    const auto lineX = ! isCut() ? (float) (getWidth() / 2) : nodeIndex == 0 ? 0.0f : width;
    const auto markerLength = isCut() ? width : width - 2.0f;

    juce::Path markers;
    // A crossover 10 wide has its tip in the middle at (5, 8). The low cut, 6 wide, has its tip at
    // (0, 6), straight below its outer corner.
    markers.addTriangle (0.0f, 0.0f, width, 0.0f, lineX, markerLength);
    markers.addTriangle (0.0f, height, width, height, lineX, height - markerLength);

    g.setColour (colour);
    g.drawLine (lineX, 0.0f, lineX, height, 2.0f);
    g.fillPath (markers);
}
