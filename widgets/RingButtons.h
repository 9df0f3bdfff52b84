#pragma once

#include "widgets/ParameterComponentDiscrete.h"

/** The base of the small round buttons: a symbol inside a thin ring. Invisible until it is given colours. */
class RingButton : public ParameterComponentDiscrete
{
public:
    enum ColourRole
    {
        symbol,
        ring
    };

    void setButtonColour (ColourRole role, juce::Colour colour)
    {
        (role == symbol ? symbolColour : ringColour) = colour;
    }

protected:
    RingButton (ParameterManager*, const juce::String& parameterID, int numStates);

    /** @param inset  from the button's edge to the middle of the line */
    void drawRing (juce::Graphics&, float inset) const;

    juce::Colour symbolColour, ringColour;
};

/** A lamp that is bright when on and faint when off. */
class NVXPowerButton final : public RingButton
{
public:
    NVXPowerButton (ParameterManager* manager, const juce::String& id) : RingButton (manager, id, 2) {}

private:
    void drawComponent (juce::Graphics&, int state) override;
};

/** A triangle that points down when off and up when on. */
class NVXTriangleButton final : public RingButton
{
public:
    NVXTriangleButton (ParameterManager* manager, const juce::String& id) : RingButton (manager, id, 2) {}

private:
    void drawComponent (juce::Graphics&, int state) override;
};

/** S, T or D for a straight, triplet or dotted delay. */
class NVXFeelToggleButton final : public RingButton
{
public:
    NVXFeelToggleButton (ParameterManager*, const juce::String& parameterID);

private:
    void drawComponent (juce::Graphics&, int state) override;
};
