/*
 * Styles and drives one band's controls through the references held in BandStrip. addTo() dresses,
 * places and stacks them, while the other methods change only active state, visibility and
 * displayed values. All of them can be const because they alter the controls referred to, not the
 * strip itself.
 */
#include "editor/BandStrip.h"

#include "editor/ControlStyle.h"
#include "editor/Palette.h"

namespace
{
// Left edges only. The heights are the same for all bands and stand in addTo().
struct BandColumns
{
    int power, advanced, time, feel, feedback, gain, sliders;
};

// clang-format off
constexpr std::array bandColumns {
    //          power  advanced  time  feel  feedback  gain  sliders
    BandColumns {   5,      217,    0,   87,      120,   60,      16 },
    BandColumns { 255,      472,  255,  342,      377,  317,     270 },
    BandColumns { 513,      725,  513,  600,      634,  573,     520 },
};
// clang-format on

constexpr KnobScale gainScale { "GAIN", { "-48", "-24", "0", "24", "48" }, true };
// addTo() pairs these with getSliders() by index, so both must keep the same order.
constexpr std::array sliderCaptions { "PANNING", "SATURATION", "BITCRUSH", "DETUNE" };
} // namespace

// The band indexes both bandColumns and Palette::bands without a check, so it must be from 0 to 2.
void BandStrip::addTo (juce::Component& canvas, const juce::Font& font, std::size_t band) const
{
    const auto& x = bandColumns[band];
    const auto colour = Palette::bands[band];
    const ControlStyle style { canvas, font, colour, colour };

    style.addKnob (gain, gainScale, x.gain, 455);
    style.addKnob (time, timeScale, x.time, 360);
    style.addFeelButton (feel, x.feel, 365);
    style.addKnob (feedback, feedbackScale, x.feedback, 360);

    for (std::size_t row = 0; row < sliderCaptions.size(); ++row)
    {
        auto& slider = *getSliders()[row];

        slider.setControlName (sliderCaptions[row]);
        slider.setFont (font);
        slider.setColourAt (NVXHorizontalSlider::handleColour, Palette::white);
        slider.setColourAt (NVXHorizontalSlider::trackColour, colour);
        slider.setColourAt (NVXHorizontalSlider::textColour, Palette::neutralGrey);
        // Rows start at 370, 420, 470 and 520; the last ends at 564, within the canvas height of
        // 575.
        slider.setBounds (x.sliders, 370 + 50 * (int) row, 209, 44);
        canvas.addAndMakeVisible (slider);
    }

    // The switches come after the knobs because they overlap them: a switch spans y 354 to 374,
    // and the time and feedback knobs begin at 360.
    style.addSwitch (power, x.power, 354);
    style.addSwitch (advanced, x.advanced, 354);
}

void BandStrip::applyPower (bool isPluginOn, bool isBandOn) const
{
    // These two ignore the band's own state, so the power button of a band that is off stays
    // active.
    power.setActive (isPluginOn);
    spectrum.setActive (isPluginOn);

    // Panning is not among these: it is never enabled.
    for (auto* control : std::initializer_list<DimmableComponent*> { &advanced, &gain, &time, &feel, &feedback,
                                                                     &saturation, &bitcrush, &detune })
        control->setActive (isPluginOn && isBandOn);
}

// The advanced button is in neither list, so it remains visible whichever group is shown.
void BandStrip::showDelayGroup (bool shouldShow) const
{
    for (auto* control : std::initializer_list<juce::Component*> { &power, &gain, &time, &feel, &feedback })
        control->setVisible (shouldShow);

    for (auto* slider : getSliders())
        slider->setVisible (! shouldShow);
}

// Hidden controls are polled along with the visible ones.
void BandStrip::pollControls() const
{
    const auto poll = [] (auto&... control) { (control.checkAndUpdateGui(), ...); };
    poll (power, advanced, gain, time, feel, feedback);

    for (auto* slider : getSliders())
        slider->updateFromParameter();
}
