/*
 * Adds the spectra, the gain boxes and sliders, the frequency control and the logo, in that order
 * from back to front. The frequency control has to come after the spectra, because it covers the
 * same rectangle and its handles must lie on top.
 */
#include "editor/GrovemontEditorComponent.h"

void GrovemontEditorComponent::addLevelsAndSpectrum()
{
    // The spectra and the frequency handles share one axis.
    const juce::Rectangle spectrumArea { 10, 182, 730, 150 };

    for (std::size_t band = 0; band < bandStrips.size(); ++band)
    {
        auto& spectrum = bandStrips[band].spectrum;
        spectrum.setColourAt (0, Palette::bands[band]);
        spectrum.setBounds (spectrumArea);
        addAndMakeVisible (spectrum);
    }

    // Naming std::pair once fixes the element type for the second entry too. The pairs hold
    // pointers, so the loop works on the members themselves.
    for (const auto& [box, x] : { std::pair { &inputGainBox, 30 }, { &outputGainBox, 674 } })
    {
        box->setValueTextColour (Palette::neutralGrey);
        box->setBounds (x, 135, 50, 35);
        addAndMakeVisible (box);
    }

    for (const auto& [slider, x] : { std::pair { &inputGainSlider, 49 }, { &outputGainSlider, 684 } })
    {
        slider->setColourAt (NVXVerticalSlider::handleColour, Palette::white);
        slider->setColourAt (NVXVerticalSlider::trackColour, Palette::accent);
        // Sliders span y 59 to 158 and boxes start at 135, so the sliders, added later, lie above
        // where they meet.
        slider->setBounds (x, 59, 16, 99);
        addAndMakeVisible (slider);
    }

    frequencyControl.setColourAt (NVXHorizontalFreqControl::nodeColour, Palette::white);
    frequencyControl.setColourAt (NVXHorizontalFreqControl::readoutTextColour, Palette::neutralGrey);
    frequencyControl.setColourAt (NVXHorizontalFreqControl::readoutFillColour, Palette::readoutBox);
    // The area ends at y 332, where the background's axis labels begin.
    frequencyControl.setBounds (spectrumArea);
    addAndMakeVisible (frequencyControl);

    companyLogo.setTextColour (Palette::accent);
    companyLogo.setBounds (13, 180, 100, 30);
    addAndMakeVisible (companyLogo);
}
