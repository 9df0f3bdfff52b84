#include "widgets/SliderHandle.h"

SliderHandle::SliderHandle (ParameterManager* manager, const juce::String& id, Direction travelDirection,
                            juce::Colour initialColour)
    : ParameterBinding (manager, id),
      colour (initialColour),
      direction (travelDirection)
{
}

/** An upright handle counts in whole halves, so an odd height loses a pixel. */
int SliderHandle::getLength() const { return direction == Direction::upwards ? getHeight() / 2 * 2 : getWidth(); }

int SliderHandle::getTravel() const { return along ({ getParentWidth(), getParentHeight() }) - getLength(); }

double SliderHandle::oriented (double proportion) const
{
    return direction == Direction::upwards ? 1.0 - proportion : proportion;
}

void SliderHandle::followParameter (bool force)
{
    if (! poll (lastValue) && ! force)
        return;

    const auto proportion = oriented (getRange().convertTo0to1 (lastValue));
    const auto start = (int) (getLength() * 0.5 + getTravel() * proportion) - getLength() / 2;

    setTopLeftPosition (direction == Direction::upwards ? getPosition().withY (start) : getPosition().withX (start));
    getParentComponent()->repaint();
}

void SliderHandle::mouseDown (const juce::MouseEvent&)
{
    if (isEnabled())
        dragStartCentre = getCentre();
}

void SliderHandle::mouseDrag (const juce::MouseEvent& event)
{
    if (isEnabled())
        dragTo (dragStartCentre + along (event.getOffsetFromDragStart()));
}

void SliderHandle::mouseDoubleClick (const juce::MouseEvent&)
{
    if (isEnabled())
        resetToDefault();
}

void SliderHandle::dragTo (int centre)
{
    if (const auto travel = getTravel(); travel > 0)
        writeNormalised (oriented ((double) (centre - getLength() / 2) / travel));
}
