/*
 * Assembles the editor from back to front. The constructor adds one area after another, so the
 * order of its calls is the stacking order, then deactivates the fixed controls and finally takes
 * over the parameters' current values. On a resize only the background follows; the controls keep
 * the bounds they were given here.
 */
#include "editor/GrovemontEditorComponent.h"

GrovemontEditorComponent::GrovemontEditorComponent (TemplateEffectAudioProcessor& owner) : processor (owner)
{
    setWantsKeyboardFocus (true);

    addBackground();
    addHeader();
    addLevelsAndSpectrum();
    addMainDelayRow();

    for (std::size_t band = 0; band < bandStrips.size(); ++band)
        bandStrips[band].addTo (*this, controlFont, band);

    addDuckerRow();
    placePresetControls();

    deactivateFixedControls();
    updateGuiFromProcessor();
}

/** At most scales the background only partly covers the last column and row of pixels, and this shows through. */
void GrovemontEditorComponent::paint (juce::Graphics& g) { g.fillAll (Palette::backdrop); }

void GrovemontEditorComponent::resized() { background.setBounds (getLocalBounds()); }

void GrovemontEditorComponent::addBackground()
{
    // Colours are set before the background is added, since setting one does not repaint.
    background.setSectionColour (Background::texts, Palette::neutralGrey);
    background.setSectionColour (Background::mainDelay, Palette::green);

    // firstBand is 2, so bands 0 to 2 fill sections 2 to 4, just below texts at 5.
    for (std::size_t band = 0; band < Palette::bands.size(); ++band)
        background.setSectionColour (Background::firstBand + band, Palette::bands[band]);

    addAndMakeVisible (background);

    // Second from the back, so the level controls and knobs added later lie above it.
    volumeMeterBackground.setBounds (12, 56, 730, 182);
    addAndMakeVisible (volumeMeterBackground);
}

void GrovemontEditorComponent::addHeader()
{
    pluginNameButton.setText ("QUORRIX");
    pluginNameButton.setTextColour (Palette::accent);
    // The height of 37 is that of the header bar drawn in Background.cpp; the two must change
    // together.
    pluginNameButton.setBounds (10, 0, 212, 37);
    addAndMakeVisible (pluginNameButton);

    fullVersionLink.setTextColour (Palette::accent);
    fullVersionLink.setBounds (570, 0, 200, 37);
    addAndMakeVisible (fullVersionLink);
}

// Only bounds are set and nothing is added to the canvas. setBounds() still calls the combo box's
// resized(), which therefore has to cope without a parent.
void GrovemontEditorComponent::placePresetControls()
{
    presetButton1.setBounds (385, 11, 8, 15);
    presetButton2.setBounds (686, 11, 8, 15);
    presetButton3.setBounds (654, 12, 18, 15);
    presetButton4.setBounds (712, 10, 16, 16);
    presetComboBox.setBounds (401, 10, 277, 17);
}

/** These follow their parameters, but in this edition nothing ever enables them. */
void GrovemontEditorComponent::deactivateFixedControls()
{
    // The fold lets one call take controls of different classes, as long as each has setActive().
    // The two gain boxes are switched off by their own deactivate() instead.
    const auto deactivate = [] (auto&... control) { (control.setActive (false), ...); };

    inputGainBox.deactivate();
    outputGainBox.deactivate();
    deactivate (inputGainSlider, outputGainSlider, volumeMeterBackground);
    deactivate (delayPowerButton, delayPredelayMainKnob, delayTimeMainKnob, delayFeelMainButton);
    deactivate (delayFeedbackMainKnob, haasKnob, mixKnob, duckerAdvancedButton);
    deactivate (duckerThresholdKnob, duckerRatioKnob, duckerAttackKnob, duckerHoldKnob, duckerReleaseKnob);

    for (const auto& strip : bandStrips)
        deactivate (strip.panning);
}
