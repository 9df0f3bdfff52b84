#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A component that looks as disabled as it is. */
class DimmableComponent : public juce::Component
{
public:
    /** An inactive component is drawn at half opacity, and neither it nor its children take input. */
    void setActive (bool isActive)
    {
        setEnabled (isActive);
        setAlpha (isActive ? 1.0f : 0.5f);
    }
};
