#pragma once

#include "widgets/NVXRotaryControl.h"
#include "widgets/RingButtons.h"

/** What is written on a knob. */
struct KnobScale
{
    const char* caption;
    std::array<const char*, 5> tickTexts { "0", "25", "50", "75", "100" };
    bool isBipolar = false;
};

inline constexpr KnobScale timeScale { "TIME", { "1/1", "1/2", "1/4", "1/8", "1/16" } };
inline constexpr KnobScale feedbackScale { "FEEDBACK" };

/** Dresses controls in the colours of one section, places them, and adds them on top of the canvas. */
struct ControlStyle
{
    void addKnob (RotaryKnob&, const KnobScale&, int x, int y) const;

    /** For the power and triangle buttons. */
    void addSwitch (RingButton&, int x, int y) const;

    void addFeelButton (NVXFeelToggleButton&, int x, int y) const;

    juce::Component& canvas;
    juce::Font font;
    juce::Colour valueColour, trackColour;
};
