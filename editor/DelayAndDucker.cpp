/*
 * Builds the main delay row and the ducker row on the same strip of the canvas and switches
 * between them. Both add functions make their controls visible, so the rows lie over each other
 * until showDuckerRow() has hidden one.
 */
#include "editor/ControlStyle.h"
#include "editor/GrovemontEditorComponent.h"

namespace
{
// The two rows take turns in the same five columns.
constexpr std::array columns { 78, 198, 318, 445, 557 };
// Knobs are 115 pixels high, so both rows reach down to y 165.
constexpr int top = 50;
} // namespace

void GrovemontEditorComponent::addMainDelayRow()
{
    // The two colours differ here: values are drawn in the accent, while tracks and the feel
    // button's ring are green, like this section's link mark in the background.
    const ControlStyle style { *this, controlFont, Palette::accent, Palette::green };

    style.addKnob (delayTimeMainKnob, timeScale, columns[1], top);
    // Added after the time knob because it sits inside that knob's square, which starts at (198,
    // 50).
    style.addFeelButton (delayFeelMainButton, 209, 57);
    style.addKnob (delayFeedbackMainKnob, feedbackScale, columns[2], top);
    style.addKnob (delayPredelayMainKnob, { "PRE DELAY", { "0", "50", "100", "150", "200" } }, columns[0], top);
    // A scale always has five ticks, so the three between L and R are given empty texts.
    style.addKnob (haasKnob, { "HAAS", { "L", "", "", "", "R" }, true }, columns[3], top);
    style.addKnob (mixKnob, { "MIX" }, columns[4], top);
    style.addSwitch (delayPowerButton, 75, top);
}

void GrovemontEditorComponent::addDuckerRow()
{
    const ControlStyle style { *this, controlFont, Palette::duckerBlue, Palette::duckerBlue };

    style.addKnob (duckerThresholdKnob, { "THRES", { "-48", "-36", "-24", "-12", "0" } }, columns[0], top);
    style.addKnob (duckerRatioKnob, { "RATIO", { "1", "2", "4", "8", "16" } }, columns[1], top);
    style.addKnob (duckerAttackKnob, { "ATTACK", { "0", "250", "500", "750", "1k" } }, columns[3], top);
    style.addKnob (duckerHoldKnob, { "HOLD" }, columns[2], top);
    style.addKnob (duckerReleaseKnob, { "RELEASE", { "0", "2500", "5000", "7500", "10k" } }, columns[4], top);

    // addKnob() has just put the editor at (38, 76), so this has to follow it. Only the position
    // changes; the size stays 40 x 14.
    duckerRatioKnob.textEditor.setTopLeftPosition (38, 72);
    duckerRatioKnob.textEditor.setFont (juce::Font (10.0f));

    // This button serves both rows.
    ControlStyle { *this, controlFont, Palette::accent, Palette::accent }.addSwitch (duckerAdvancedButton, 655, top);
}

// duckerAdvancedButton is in neither list and so stays visible with both rows.
void GrovemontEditorComponent::showDuckerRow (bool shouldShow)
{
    const auto show = [] (bool isVisible, auto&... control) { (control.setVisible (isVisible), ...); };

    show (! shouldShow, delayPowerButton, delayPredelayMainKnob, delayTimeMainKnob, delayFeelMainButton);
    show (! shouldShow, delayFeedbackMainKnob, haasKnob, mixKnob);
    show (shouldShow, duckerThresholdKnob, duckerRatioKnob, duckerAttackKnob, duckerHoldKnob, duckerReleaseKnob);
}
