#pragma once

#include "widgets/NVXHorizontalSliderWithLabelAndTextEditor.h"
#include "widgets/NVXRotaryControl.h"
#include "widgets/NVXSpectrum.h"
#include "widgets/RingButtons.h"

/** One band's controls, by reference, so that one piece of code serves all three bands.
    The delay group (power, gain, time, feel, feedback) and the four sliders share an area and are shown in turn.
*/
struct BandStrip
{
    using LabelledSlider = NVXHorizontalSliderWithLabelAndTextEditor;

    /** Styles, places and adds the ten controls; the spectrum belongs to another area of the canvas. */
    void addTo (juce::Component& canvas, const juce::Font&, std::size_t band) const;

    void applyPower (bool isPluginOn, bool isBandOn) const;
    void showDelayGroup (bool shouldShow) const;
    void pollControls() const;

    std::array<LabelledSlider*, 4> getSliders() const { return { &panning, &saturation, &bitcrush, &detune }; }

    NVXPowerButton& power;
    NVXTriangleButton& advanced;
    NVXRotaryControl &gain, &time;
    NVXFeelToggleButton& feel;
    NVXRotaryControl& feedback;
    LabelledSlider &panning, &saturation, &bitcrush, &detune;
    NVXSpectrum& spectrum;
};
