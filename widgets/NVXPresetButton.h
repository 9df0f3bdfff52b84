#pragma once

#include "widgets/HoverComponent.h"

/** A tiny icon button for the preset selector, grey until the pointer is over it. */
class NVXPresetButton final : public HoverComponent
{
public:
    enum class Type
    {
        leftTriangle,
        rightTriangle,
        threeDots,
        arrowIntoTray
    };

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

    Type buttonType = Type::leftTriangle;
    juce::Colour hoverColour = juce::Colours::white;

    /** May be empty. */
    std::function<void()> onClick;
};
