#include "editor/GrovemontEditorComponent.h"

/** Every step below does nothing when its state is already right, so an idle call repaints only the spectra. */
void GrovemontEditorComponent::updateGuiFromProcessor()
{
    Background::Flags view;
    view.powerOn = isOn (params.power);
    view.delayPowerOn = false; // the main delay is never heard, whatever its switch says
    view.duckerShown = isOn (params.duckerAdvanced);

    for (std::size_t band = 0; band < bandStrips.size(); ++band)
    {
        view.bandPowerOn[band] = isOn (params.bands[band].delayPower);
        view.bandDelayShown[band] = ! isOn (params.bands[band].delayAdvanced);

        bandStrips[band].applyPower (view.powerOn, view.bandPowerOn[band]);
        bandStrips[band].showDelayGroup (view.bandDelayShown[band]);
    }

    frequencyControl.setActive (view.powerOn);
    showDuckerRow (view.duckerShown);
    background.setFlags (view);

    pollControls();

    // With the power off the curves stand still.
    if (view.powerOn)
        for (const auto& strip : bandStrips)
            strip.spectrum.repaint();
}

bool GrovemontEditorComponent::isOn (const ParameterManager::ParamData& parameter) const
{
    return isSwitchOn (manager->getRawValue (parameter.paramID));
}

/** Hidden and disabled controls follow their parameters too. */
void GrovemontEditorComponent::pollControls()
{
    const auto poll = [] (auto&... control) { (control.checkAndUpdateGui(), ...); };

    poll (pluginNameButton, inputGainBox, outputGainBox);
    poll (delayPowerButton, delayPredelayMainKnob, delayTimeMainKnob, delayFeelMainButton);
    poll (delayFeedbackMainKnob, haasKnob, mixKnob, duckerAdvancedButton);
    poll (duckerThresholdKnob, duckerRatioKnob, duckerAttackKnob, duckerHoldKnob, duckerReleaseKnob);

    inputGainSlider.checkAndUpdateGui (false);
    outputGainSlider.checkAndUpdateGui (false);
    frequencyControl.checkAndUpdateGui (false);

    for (const auto& strip : bandStrips)
        strip.pollControls();
}
