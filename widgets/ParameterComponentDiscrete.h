#pragma once

#include "widgets/DimmableComponent.h"
#include "widgets/ParameterBinding.h"

/** The base of the buttons. Each press steps a parameter whose values are 0 to numStates - 1, round and round. */
class ParameterComponentDiscrete : public DimmableComponent, public ParameterBinding
{
public:
    ParameterComponentDiscrete (ParameterManager* manager, const juce::String& id, int stateCount)
        : ParameterBinding (manager, id),
          numStates (stateCount)
    {
    }

    /** The editor's poll: takes over the parameter's value, and repaints when it has changed. */
    void checkAndUpdateGui()
    {
        if (poll (displayedValue))
            repaint();
    }

    void mouseDown (const juce::MouseEvent&) override
    {
        if (isEnabled())
            clampAndUpdateParameter ((float) ((toState (getRawValue()) + 1) % numStates));
    }

    void paint (juce::Graphics& g) override { drawComponent (g, toState (displayedValue)); }

protected:
    virtual void drawComponent (juce::Graphics&, int state) = 0;

private:
    static int toState (float rawValue) { return (int) (rawValue + 0.5); }

    /** Starts at a value that no state has, so that the first poll repaints. */
    float displayedValue = -1.0f;
    const int numStates;
};
