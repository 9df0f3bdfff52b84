/*
 * Owns the editor's controls and binds them to the processor's parameters. Members are constructed
 * in the order declared: access to the parameters first, then the controls that use it, and last
 * the strips that group the band controls by reference. Later initialisers read earlier members,
 * so declarations cannot be moved freely. The constructor lays the controls out once, and
 * updateGuiFromProcessor() then brings them in line with the current values.
 */
#pragma once

#include "editor/Background.h"
#include "editor/BandStrip.h"
#include "editor/NVXPresetComboBox.h"
#include "processor/TemplateEffectAudioProcessor.h"
#include "widgets/LinearSliders.h"
#include "widgets/NVXEditBox.h"
#include "widgets/NVXHorizontalFreqControl.h"
#include "widgets/NVXPluginNameButton.h"
#include "widgets/NVXPresetButton.h"
#include "widgets/NVXVolumeMeterBackground.h"
#include "widgets/PresetComboLNF.h"
#include "widgets/TextLinks.h"

/** The window's content: every control, at a fixed place on a canvas of 750 x 575 pixels.

    The areas of the canvas are set up in LevelsAndSpectrum.cpp, DelayAndDucker.cpp and BandStrip.cpp;
    Refresh.cpp keeps them in step with the parameters.
*/
class GrovemontEditorComponent final : public juce::Component
{
public:
    // The processor is held by reference and must outlive the editor: the controls keep working
    // with its parameter manager, and the spectra are given the address of its effect.
    explicit GrovemontEditorComponent (TemplateEffectAudioProcessor&);

    /** The poll: enables, shows and repaints whatever the parameters' current values call for. */
    void updateGuiFromProcessor();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    using LabelledSlider = NVXHorizontalSliderWithLabelAndTextEditor;

    // Each of these stacks its controls on top of those added before.
    void addBackground();
    // The background fills the whole canvas, so addBackground() must stay first or it would cover
    // the title, the link and all that follows.
    void addHeader();
    // Also adds the bands' spectra, which BandStrip::addTo() leaves out.
    void addLevelsAndSpectrum();
    void addMainDelayRow();
    void addDuckerRow();

    void placePresetControls();
    void deactivateFixedControls();

    bool isOn (const ParameterManager::ParamData& parameter) const;
    // Exactly one row is visible afterwards: true shows the five ducker knobs and hides the seven
    // main delay controls, false does the reverse.
    void showDuckerRow (bool shouldShow);
    void pollControls();

    // Has to precede the members below, whose initialisers read it.
    TemplateEffectAudioProcessor& processor;
    // Points at a member of the processor, so it is never null and is valid as long as the
    // processor lives.
    ParameterManager* const manager = &processor.parameterManager;
    // A const view: the editor reads IDs and descriptions through it but cannot change the set.
    const ParameterSet& params = processor.parameterSet;
    // Short names for the tables below. The order from low to high is also that of the strips, the
    // spectra and the band colours.
    const ParameterSet::Band &low = params.bands[0], &mid = params.bands[1], &high = params.bands[2];

    // Handed to the knobs and the band sliders; the background has a font of its own.
    const juce::Font controlFont = Resources::controlFont();
    Background background;

    NVXCompanyLogo companyLogo;
    // The title is bound to the plugin's power parameter, while the logo and the link take no
    // parameter.
    NVXPluginNameButton pluginNameButton { manager, params.power.paramID };
    HyperLinkFullVersion fullVersionLink;

    // Built and placed, but never shown.
    PresetManager presetManager { manager, TemplateEffectAudioProcessor::displayName, "NVX", "nvx2" };
    NVXPresetButton presetButton1, presetButton2, presetButton3, presetButton4;
    PresetComboLNF presetComboLookAndFeel;
    // Must be declared after presetManager, because its constructor already reads the preset list
    // to fill the menu.
    NVXPresetComboBox presetComboBox { &presetManager };

    // A knob that is given no description shows its value as a plain number.
    // clang-format off
    NVXVerticalSlider        inputGainSlider       { manager, params.inputGain.paramID };
    NVXVerticalSlider        outputGainSlider      { manager, params.outputGain.paramID };
    // Box and slider are two views of one parameter, bound to the same ID; the same goes for the
    // output pair.
    NVXEditBox               inputGainBox          { manager, params.inputGain.paramID, params.inputGain };
    NVXEditBox               outputGainBox         { manager, params.outputGain.paramID, params.outputGain };
    NVXVolumeMeterBackground volumeMeterBackground;
    // One control handles four parameters, so it takes their descriptions rather than a single ID.
    NVXHorizontalFreqControl frequencyControl      { manager, params.loCut, params.splitterFrequency1,
                                                              params.splitterFrequency2, params.hiCut };

    NVXPowerButton      delayPowerButton      { manager, params.delayPower.paramID };
    // The time scale is marked in note values such as 1/4, so this knob gets the description; the
    // feedback knob, marked from 0 to 100, does without.
    NVXRotaryControl    delayTimeMainKnob     { manager, params.delayTimeMain.paramID, params.delayTimeMain };
    NVXFeelToggleButton delayFeelMainButton   { manager, params.delayFeelMain.paramID };
    NVXRotaryControl    delayFeedbackMainKnob { manager, params.delayFeedbackMain.paramID, {} };
    NVXRotaryControl    delayPredelayMainKnob { manager, params.delayPredelayMain.paramID, {} };
    NVXRotaryControl    haasKnob              { manager, params.haas.paramID, params.haas };
    NVXRotaryControl    mixKnob               { manager, params.mix.paramID, {} };

    NVXTriangleButton   duckerAdvancedButton  { manager, params.duckerAdvanced.paramID };
    NVXRotaryControl    duckerThresholdKnob   { manager, params.duckerThreshold.paramID, {} };
    // A different class from the other knobs. ControlStyle::addKnob() accepts both, since it takes
    // a RotaryKnob reference, and addDuckerRow() then adjusts this one's text editor.
    NVXRotaryControl2   duckerRatioKnob       { manager, params.duckerRatio.paramID, params.duckerRatio };
    NVXRotaryControl    duckerAttackKnob      { manager, params.duckerAttack.paramID, {} };
    NVXRotaryControl    duckerHoldKnob        { manager, params.duckerHold.paramID, {} };
    NVXRotaryControl    duckerReleaseKnob     { manager, params.duckerRelease.paramID, {} };

    // Member names count the bands from 1 but the parameters count from 0: Band_1 uses low, which
    // is params.bands[0]. Each group below keeps the order low, mid, high.
    NVXPowerButton      delayPowerBand_1Button    { manager, low.delayPower.paramID },
                        delayPowerBand_2Button    { manager, mid.delayPower.paramID },
                        delayPowerBand_3Button    { manager, high.delayPower.paramID };
    NVXTriangleButton   delayAdvancedBand_1Button { manager, low.delayAdvanced.paramID },
                        delayAdvancedBand_2Button { manager, mid.delayAdvanced.paramID },
                        delayAdvancedBand_3Button { manager, high.delayAdvanced.paramID };
    // The gain scale runs from -48 to 48 in plain numbers, so no description is given.
    NVXRotaryControl    gainBand_1Knob            { manager, low.gain.paramID, {} },
                        gainBand_2Knob            { manager, mid.gain.paramID, {} },
                        gainBand_3Knob            { manager, high.gain.paramID, {} };
    NVXRotaryControl    delayTimeBand_1Knob       { manager, low.delayTime.paramID, low.delayTime },
                        delayTimeBand_2Knob       { manager, mid.delayTime.paramID, mid.delayTime },
                        delayTimeBand_3Knob       { manager, high.delayTime.paramID, high.delayTime };
    // The background's link marks end at these buttons. Moving one in bandColumns also means
    // moving its mark in bandMarkXs.
    NVXFeelToggleButton delayFeelBand_1Button     { manager, low.delayFeel.paramID },
                        delayFeelBand_2Button     { manager, mid.delayFeel.paramID },
                        delayFeelBand_3Button     { manager, high.delayFeel.paramID };
    NVXRotaryControl    delayFeedbackBand_1Knob   { manager, low.delayFeedback.paramID, {} },
                        delayFeedbackBand_2Knob   { manager, mid.delayFeedback.paramID, {} },
                        delayFeedbackBand_3Knob   { manager, high.delayFeedback.paramID, {} };
    // The sliders carry no caption here; BandStrip::addTo() names them by their row.
    LabelledSlider      panningBand_1Slider       { manager, low.panning.paramID },
                        panningBand_2Slider       { manager, mid.panning.paramID },
                        panningBand_3Slider       { manager, high.panning.paramID };
    LabelledSlider      saturationBand_1Slider    { manager, low.saturation.paramID },
                        saturationBand_2Slider    { manager, mid.saturation.paramID },
                        saturationBand_3Slider    { manager, high.saturation.paramID };
    LabelledSlider      bitcrushBand_1Slider      { manager, low.bitcrush.paramID },
                        bitcrushBand_2Slider      { manager, mid.bitcrush.paramID },
                        bitcrushBand_3Slider      { manager, high.bitcrush.paramID };
    LabelledSlider      detuneBand_1Slider        { manager, low.detune.paramID },
                        detuneBand_2Slider        { manager, mid.detune.paramID },
                        detuneBand_3Slider        { manager, high.detune.paramID };
    // Bound to the processor's effect and a band index from 0 to 2, not to a parameter. All three
    // are laid over the same area.
    NVXSpectrum         spectrumBand_1            { &processor.effect, 0 },
                        spectrumBand_2            { &processor.effect, 1 },
                        spectrumBand_3            { &processor.effect, 2 };

    // References are matched to BandStrip's fields by position. Gain, time and feedback share one
    // type, as do the four sliders, so swapping two of them still compiles but drives the wrong
    // control. In the second entry, for instance, the third item becomes bandStrips[1].gain and
    // must be gainBand_2Knob.
    const std::array<BandStrip, 3> bandStrips { {
        { delayPowerBand_1Button, delayAdvancedBand_1Button, gainBand_1Knob, delayTimeBand_1Knob,
          delayFeelBand_1Button, delayFeedbackBand_1Knob, panningBand_1Slider, saturationBand_1Slider,
          bitcrushBand_1Slider, detuneBand_1Slider, spectrumBand_1 },
        { delayPowerBand_2Button, delayAdvancedBand_2Button, gainBand_2Knob, delayTimeBand_2Knob,
          delayFeelBand_2Button, delayFeedbackBand_2Knob, panningBand_2Slider, saturationBand_2Slider,
          bitcrushBand_2Slider, detuneBand_2Slider, spectrumBand_2 },
        { delayPowerBand_3Button, delayAdvancedBand_3Button, gainBand_3Knob, delayTimeBand_3Knob,
          delayFeelBand_3Button, delayFeedbackBand_3Knob, panningBand_3Slider, saturationBand_3Slider,
          bitcrushBand_3Slider, detuneBand_3Slider, spectrumBand_3 },
    } };
    // clang-format on

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GrovemontEditorComponent)
};
