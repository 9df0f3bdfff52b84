#pragma once

#include "widgets/ParameterBinding.h"

/** A handle that travels the length of its parent, in proportion to a parameter's normalised value.
    Dragging it writes the parameter and a double-click resets it; only followParameter moves it.
*/
class SliderHandle : public juce::Component, public ParameterBinding
{
public:
    enum class Direction
    {
        rightwards,
        upwards
    };

    SliderHandle (ParameterManager*, const juce::String& parameterID, Direction, juce::Colour initialColour);

    /** Moves to the parameter's value and repaints the parent, if the value has changed or force is set. */
    void followParameter (bool force);

    /** For a parent that draws the raw value, so that followParameter learns what is on the screen. */
    float getValueToPaint() { return readForPainting (lastValue); }

    /** Along its direction, in the parent's pixels. */
    int getCentre() const { return along (getBounds().getCentre()); }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

    juce::Colour colour;

protected:
    /** Writes the value that belongs to this centre, or to the nearer end of the travel. */
    virtual void dragTo (int centre);

private:
    int along (juce::Point<int> point) const { return direction == Direction::upwards ? point.y : point.x; }
    int getLength() const;
    int getTravel() const;

    /** Turns a share of the travel into a normalised value, or the other way round. */
    double oriented (double proportion) const;

    const Direction direction;
    int dragStartCentre = 0;
    float lastValue = getRawValue();
};
