#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A component that is drawn differently while the pointer is over it. */
class HoverComponent : public juce::Component
{
public:
    void mouseEnter (const juce::MouseEvent&) override { setMouseOver (true); }
    void mouseExit (const juce::MouseEvent&) override { setMouseOver (false); }

protected:
    bool isMouseOver = false;

private:
    void setMouseOver (bool isOver)
    {
        isMouseOver = isOver;
        repaint();
    }
};
