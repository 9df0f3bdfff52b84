#pragma once

#include "resources/Resources.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** Everything behind the controls: backdrop, header bar, separators, titles, the frequency axis, and the marks
    that link each feel button to its time knob.
*/
class Background final : public juce::Component
{
public:
    /** The first colour is drawn nowhere. */
    enum Section
    {
        mainDelay = 1,
        firstBand,
        texts = firstBand + 3
    };

    struct Flags
    {
        bool powerOn = true, delayPowerOn = true;
        std::array<bool, 3> bandPowerOn { true, true, true };
        bool duckerShown = true;
        std::array<bool, 3> bandDelayShown { true, true, true };

        bool operator== (const Flags&) const = default;
    };

    Background();

    void setSectionColour (std::size_t section, juce::Colour colour) { sectionColours[section] = colour; }

    /** Repaints only if a flag has changed. */
    void setFlags (const Flags&);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void drawTexts (juce::Graphics&) const;
    void drawLinkMark (juce::Graphics&, juce::Line<float>, std::size_t section, bool isSectionOn) const;
    static void drawVerticalLine (int x, int top, int bottom, juce::Graphics&);

    /** What never changes, at the design size; other scales resample it. */
    juce::Image backgroundImage;

    const juce::Font labelFont = Resources::controlFont();
    std::array<juce::Colour, texts + 1> sectionColours;
    Flags shown;
};
