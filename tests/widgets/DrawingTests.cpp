/*
 * Checks what the widgets paint by reading single pixels and alpha values from a Picture. Most
 * tests set a parameter through the DirectHost, poll the control and then paint it, since a
 * control shows the value of its last poll. The hover test puts the component in a real window,
 * and the last three tests need no processor. The coordinates belong to the sizes set in each
 * test, so a change of layout moves them.
 */
#include "tests/support/DirectHost.h"
#include "tests/support/Picture.h"
#include "tests/support/Stage.h"
#include "widgets/NVXHorizontalFreqControl.h"
#include "widgets/NVXPluginNameButton.h"
#include "widgets/NVXPresetButton.h"
#include "widgets/NVXRotaryControl.h"
#include "widgets/NVXSpectrum.h"
#include "widgets/NVXVolumeMeterBackground.h"
#include "widgets/PresetComboLNF.h"
#include "widgets/RingButtons.h"
#include "widgets/TextLinks.h"

namespace
{
constexpr juce::uint32 white = 0xffffffff, red = 0xffff0000, grey = 0xff808080;
} // namespace

// The controls in the tests point into host, which outlives them as a member of the fixture.
struct WidgetDrawing : testing::Test
{
    /** After the parameter was set and the control polled. */
    Picture pictureAt (auto& control, float rawValue)
    {
        host.setRawValue (control.getParameterID(), rawValue);
        control.checkAndUpdateGui();
        return Picture (control);
    }

    DirectHost host;
    ParameterManager* manager = &host.manager;
};

TEST_F (WidgetDrawing, KnobShowsItsValueByDotAndArc)
{
    NVXRotaryControl knob (manager, "mixId", {});
    knob.setKnobColour (RotaryKnob::valueColour, juce::Colour (red));
    knob.setKnobColour (RotaryKnob::bodyColour, juce::Colour (grey));
    knob.setSize (150, 150);

    EXPECT_EQ (pictureAt (knob, 50).at (75, 45), white) << "large layout";

    knob.largeLayout = false;
    knob.setSize (115, 115);

    // The dot travels from the lower left over the top to the lower right. Its ends at x = 43 and
    // 72 mirror each other about the centre, 57.5.
    EXPECT_EQ (pictureAt (knob, 0).at (43, 72), white);
    EXPECT_EQ (pictureAt (knob, 50).at (57, 37), white);
    EXPECT_EQ (pictureAt (knob, 100).at (72, 72), white);

    // The dot stood at the lower right before this, so finding it at the top shows that the NaN
    // moved it to where 50 belongs.
    EXPECT_EQ (pictureAt (knob, std::numeric_limits<float>::quiet_NaN()).at (57, 37), white) << "shown as the default";

    // The arc passes 9 o'clock only when it starts at the lower left.
    const auto arcColour = juce::Colour (red).withBrightness (0.7f);
    EXPECT_NEAR (pictureAt (knob, 100).image.getPixelAt (37, 57).getRed(), arcColour.getRed(), 4);

    // A bipolar arc starts at the top: 100 leaves the left side in the body's colour, and 0 leaves
    // the right side so.
    knob.setBipolar (true);
    EXPECT_EQ (pictureAt (knob, 100).at (37, 57), grey);
    EXPECT_EQ (pictureAt (knob, 0).at (77, 57), grey);
    EXPECT_NEAR (pictureAt (knob, 0).image.getPixelAt (37, 57).getRed(), arcColour.getRed(), 4);

    knob.setActive (false);
    EXPECT_NEAR (Picture (knob).alphaAt (57, 50), 0x80, 2);
}

TEST_F (WidgetDrawing, KnobRepaintsOnlyWhenItsValueHasChanged)
{
    NVXRotaryControl knob (manager, "mixId", {});
    knob.setSize (150, 150);
    auto& repaints = RepaintLog::attachTo (knob);

    pictureAt (knob, 10);
    // Taking the region also empties the log, so the next check sees only what the second poll
    // asks for.
    EXPECT_FALSE (repaints.take().isEmpty());
    pictureAt (knob, 10);
    EXPECT_TRUE (repaints.take().isEmpty());
}

TEST_F (WidgetDrawing, ButtonsShowThePolledState)
{
    NVXPowerButton lamp (manager, "powerId");
    NVXTriangleButton triangle (manager, "powerId");

    for (auto* button : std::initializer_list<RingButton*> { &lamp, &triangle })
    {
        button->setButtonColour (RingButton::symbol, juce::Colour (red));
        button->setSize (20, 20);
    }

    // Painted without a poll, whatever the parameter holds.
    EXPECT_EQ (Picture (lamp).alphaAt (10, 10), 0x40) << "off until the first poll";
    EXPECT_EQ (pictureAt (lamp, 1).at (10, 10), red);
    EXPECT_EQ (pictureAt (lamp, 0).alphaAt (10, 10), 0x40);

    // The triangle has a different shape in each state: (7, 7) is covered only at 0, while (7, 12)
    // is covered at 1.
    EXPECT_EQ (pictureAt (triangle, 0).at (7, 7), red);
    EXPECT_EQ (pictureAt (triangle, 1).alphaAt (7, 7), 0);
    EXPECT_EQ (pictureAt (triangle, 1).at (7, 12), red);

    NVXPluginNameButton name (manager, "powerId");
    name.setSize (212, 37);

    // The two parts of the button, 164 and 37 pixels wide, have to dim separately; one maximum
    // over both would hide a part that stayed bright or dark.
    for (const auto area : { juce::Rectangle (0, 0, 164, 37), { 164, 0, 37, 37 } })
    {
        EXPECT_NEAR (pictureAt (name, 1).maxAlphaIn (area), 0xff, 2);
        EXPECT_NEAR (pictureAt (name, 0).maxAlphaIn (area), 0x80, 2);
    }
}

TEST_F (WidgetDrawing, HoverShowsTheReadoutAndBrightensLinks)
{
    // The value called before is measured after the pointer has left, so this also shows that the
    // hover look goes away again.
    const auto expectOnHover = [] (juce::Component& component, Stage::Point point, auto probe, auto before, auto during)
    {
        Stage stage (component, component.getWidth(), component.getHeight());

        stage.moveTo (point);
        EXPECT_NEAR (probe (Picture (component)), during, 2);
        // Inside the window of 800 by 600 but outside the component.
        stage.moveTo ({ 790, 590 });
        EXPECT_NEAR (probe (Picture (component)), before, 2);
    };

    const auto& params = host.processor.parameterSet;
    NVXHorizontalFreqControl axis (manager, params.loCut, params.splitterFrequency1, params.splitterFrequency2,
                                   params.hiCut);
    axis.setColourAt (NVXHorizontalFreqControl::readoutFillColour, juce::Colour (red));
    axis.setSize (730, 150);
    expectOnHover (
        axis, { 245, 70 }, [] (const Picture& p) { return p.alphaAt (617, 130); }, 0, 0xff);

    HyperLinkFullVersion link;
    link.setSize (200, 37);
    expectOnHover (
        link, { 5, 5 },
        [] (const Picture& p) {
            return p.maxAlphaIn ({ 200, 37 });
        },
        0xa6, 0xff);

    NVXPresetButton dots;
    dots.buttonType = NVXPresetButton::Type::threeDots;
    dots.setSize (18, 15);
    // The mask keeps the blue byte of the ARGB value, enough to tell a grey from white.
    expectOnHover (
        dots, { 5, 5 }, [] (const Picture& p) { return p.at (9, 7) & 0xff; }, 0x80, 0xff);
}

TEST (SpectrumView, DrawsAPeakAtItsFrequencyAndFreezesWhenInactive)
{
    // Bin 20 lies at 20 * 51200 / 1024 = 1000 Hz. At half the sample rate the same bin stands for
    // 500 Hz, which is how the test moves the peak.
    struct OnePeak final : NVXSpectrum::DataSource
    {
        int getFFTSize (int) const override { return 1024; }
        int getSamplerate (int) const override { return sampleRate; }
        float getMagnitudeInDecibel (int bin, int band) const override { return bin == 20 && band == 1 ? -24 : -120; }
        int sampleRate = 51200;
    } source;

    NVXSpectrum view (&source, 1);
    view.setBounds (10, 182, 730, 150);

    // The alpha of the view where no curve covers it.
    constexpr auto veil = 8;
    // Three decades, 20 Hz to 20 kHz, over 730 pixels: 1000 Hz falls on column 413, 1100 Hz on 423
    // and 500 Hz on 340.
    const auto columnOf = [] (double hertz) { return (int) (730.0 * std::log10 (hertz / 20.0) / 3.0); };

    EXPECT_GT (Picture (view).alphaAt (columnOf (1000), 60), 64);
    EXPECT_EQ (Picture (view).alphaAt (columnOf (1000), 30), veil) << "above -24 dB";
    EXPECT_EQ (Picture (view).alphaAt (columnOf (1100), 100), veil);

    // The source changes only after the view went inactive, so a peak still at 1000 Hz must come
    // from what the view kept. The bound is half the earlier one.
    view.setActive (false);
    source.sampleRate = 25600;
    EXPECT_GT (Picture (view).alphaAt (columnOf (1000), 60), 32);

    // Once active, the view follows the source again: the old column is empty and the peak is at
    // 500 Hz.
    view.setActive (true);
    EXPECT_EQ (Picture (view).alphaAt (columnOf (1000), 60), veil);
    EXPECT_GT (Picture (view).alphaAt (columnOf (500), 60), 64);
}

TEST (MeterScale, RightHandTicksFollowTheWidth)
{
    NVXVolumeMeterBackground scale;
    scale.setSize (300, 100);
    const Picture picture (scale);

    for (const auto& [x, y] : { std::pair { 30, 11 }, { 44, 93 }, { 38, 31 }, { 250, 52 }, { 264, 52 }, { 256, 72 } })
        EXPECT_EQ (picture.at (x, y), grey) << x << ", " << y;

    // Alphas can't be negative, so a sum of 0 means that all three pixels are clear. Each lies one
    // pixel beyond the outer end of a tick tested above.
    EXPECT_EQ (picture.alphaAt (37, 31) + picture.alphaAt (265, 52) + picture.alphaAt (257, 72), 0);
}

TEST (PresetLookAndFeel, DrawsBarDotAndSeparator)
{
    PresetComboLNF look;

    const auto drawItem = [&] (bool isSeparator, bool isActive, int height)
    {
        juce::Image image (juce::Image::ARGB, 100, height, true);
        juce::Graphics g (image);
        // Each item is drawn as highlighted and ticked. Only the separator, the active state and
        // the height vary.
        look.drawPopupMenuItem (g, image.getBounds(), isSeparator, isActive, true, true, false, "A", {}, nullptr,
                                nullptr);
        return image;
    };

    EXPECT_EQ (drawItem (false, true, 20).getPixelAt (90, 10).getARGB(), 0xff2f3338);
    // Highlighted but inactive: no bar, though the dot for the tick remains.
    EXPECT_EQ (drawItem (false, false, 20).getPixelAt (90, 10).getAlpha(), 0);
    EXPECT_EQ (drawItem (false, false, 20).getPixelAt (13, 10).getARGB(), white);
    EXPECT_EQ (drawItem (true, true, 20).getPixelAt (5, 10).getAlpha(), 0x4c);
    EXPECT_EQ (drawItem (true, true, 22).getPixelAt (94, 10).getAlpha(), 0x4c);
}
