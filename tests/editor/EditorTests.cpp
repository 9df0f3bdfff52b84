#include "editor/PluginEditor.h"
#include "tests/support/DirectHost.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Picture.h"
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

namespace
{
/** A control's parameter ID without its "Id"; for a slider with handles, that of the first. */
juce::String nameOf (juce::Component* control)
{
    // A missing first child is a null pointer, which the cast passes on as null. The control
    // itself must not be null.
    for (auto* candidate : { control, control->getChildComponent (0) })
        if (const auto* binding = dynamic_cast<ParameterBinding*> (candidate))
            return binding->getParameterID().dropLastCharacters (2);

    return dynamic_cast<NVXSpectrum*> (control) != nullptr ? "spectrum" : "-";
}

juce::StringArray words (const juce::String& text)
{
    auto list = juce::StringArray::fromTokens (text, false);
    // The lists below end in a space so that they can be joined with +, which may leave empty
    // entries.
    list.removeEmptyStrings();
    return list;
}

bool matchesAny (const juce::String& name, const juce::String& patterns)
{
    const auto list = words (patterns);
    // The comparison is case-sensitive, and an empty list matches nothing.
    return std::any_of (list.begin(), list.end(),
                        [&] (const auto& pattern) { return name.matchesWildcard (pattern, false); });
}

const juce::String alwaysDisabled = "*putGain *Main delayPower haas mix ducker* panning* ";
const juce::String mainRow = "*Main delayPower haas mix ";
const juce::String duckerRow = "duckerThreshold duckerRatio duckerAttack duckerHold duckerRelease ";

juce::String slidersOf (const juce::String& band)
{
    // With an empty band the patterns end in the star and match every band; with "2" they match
    // those of band 2.
    return juce::String ("panning*# saturation*# bitcrush*# detune*# ").replace ("#", band);
}
} // namespace

struct Editor : testing::Test
{
    // Must come before the content, which refers to the processor and has to be destroyed first.
    DirectHost host;
    GrovemontEditorComponent content { host.processor };
};

TEST_F (Editor, SwitchesEnableAndShowTheirControls)
{
    struct Rule
    {
        const char* parameterID;
        float value;
        juce::String disabled, hidden;
    };

    const auto usuallyHidden = duckerRow + slidersOf ("");

    // Each rule changes one parameter and lists what differs from then on. Switches that could
    // undo the change stay enabled: the rule for band 2 leaves out its own power button, and the
    // one for powerId does not list that button. An advanced view trades one set of controls for
    // the other, so hiding the sliders of bands 1 and 2 goes with hiding the knobs of band 3.
    for (const auto& rule : {
             Rule { "powerId", 1, "", usuallyHidden },
             Rule { "powerId", 0, "*Band_? loCut spectrum", usuallyHidden },
             Rule { "delayPowerId", 0, "", usuallyHidden },
             Rule { "delayPowerBand_2Id", 0, "delayA*2 gain*2 delayT*2 delayF*2 " + slidersOf ("2"), usuallyHidden },
             Rule { "duckerAdvancedId", 1, "", mainRow + slidersOf ("") },
             Rule { "delayAdvancedBand_3Id", 1, "",
                    duckerRow + slidersOf ("1") + slidersOf ("2") + "delayP*3 gain*3 delayT*3 delayF*3" },
         })
    {
        const auto previous = host.getRawValue (rule.parameterID);
        host.setRawValue (rule.parameterID, rule.value);

        content.updateGuiFromProcessor();
        // Built after the change, this editor has to reach by its constructor the state that the
        // open one reached by polling.
        GrovemontEditorComponent openedLater (host.processor);

        for (auto* canvas : { &content, &openedLater })
        {
            for (auto* child : canvas->getChildren())
            {
                const auto name = nameOf (child);
                SCOPED_TRACE (name + " with " + rule.parameterID + " at " + juce::String (rule.value));

                // The meter scale has no parameter, so its name is "-" like that of other parts,
                // and its type has to tell it apart.
                const auto isMeterScale = dynamic_cast<NVXVolumeMeterBackground*> (child) != nullptr;
                const auto isDisabled = isMeterScale || matchesAny (name, alwaysDisabled + rule.disabled);

                EXPECT_EQ (child->isEnabled(), ! isDisabled);
                // JUCE keeps the alpha in a byte, so a half does not come back exactly.
                EXPECT_NEAR (child->getAlpha(), isDisabled ? 0.5f : 1.0f, 0.01f);
                EXPECT_EQ (child->isVisible(), ! matchesAny (name, rule.hidden));
            }
        }

        // Puts the parameter back so that the next rule starts from the defaults.
        host.setRawValue (rule.parameterID, previous);
    }
}

TEST_F (Editor, StacksItsChildrenSoThatSmallButtonsGetTheMouse)
{
    content.setSize (750, 575);
    // JUCE finds no component at a point while the parent is invisible.
    content.setVisible (true);
    // A control added or removed changes this number, which is a reminder to look at the stacking
    // order again.
    EXPECT_EQ (content.getNumChildComponents(), 56);

    // getComponentAt() returns the topmost component that accepts the point. Each point lies on a
    // control that a larger neighbour could cover if the children were added in another order.
    for (const auto& [x, y, name] : { std::tuple { 80, 52, "delayPower" },
                                      { 660, 55, "duckerAdvanced" },
                                      { 8, 362, "delayPowerBand_1" },
                                      { 80, 465, "delayTimeBand_1" },
                                      { 345, 370, "delayFeelBand_2" },
                                      { 730, 362, "delayAdvancedBand_3" },
                                      { 400, 250, "loCut" },
                                      { 14, 190, "-" },   // the logo, above the low cut's handle
                                      { 500, 15, "-" } }) // no preset selector
        EXPECT_EQ (nameOf (content.getComponentAt (x, y)), name) << x << ", " << y;
}

TEST_F (Editor, AutomationRepaintsItsControlAndIdlingOnlyTheSpectra)
{
    content.setSize (750, 575);
    auto& repaints = RepaintLog::attachTo (content);

    content.updateGuiFromProcessor();
    // With no parameter changed, a poll may repaint just this area, which is that of the spectra.
    EXPECT_EQ (repaints.take().getBounds(), juce::Rectangle (10, 182, 730, 150));

    host.setRawValue ("powerId", 0.0f); // stills the spectra

    // Both views are visited because each hides controls that the other shows.
    for (const auto showAdvanced : { 0.0f, 1.0f })
    {
        for (const auto* id :
             { "duckerAdvancedId", "delayAdvancedBand_1Id", "delayAdvancedBand_2Id", "delayAdvancedBand_3Id" })
            host.setRawValue (id, showAdvanced);

        content.updateGuiFromProcessor();

        for (auto* child : content.getChildren())
        {
            auto* parameter = host.manager.getParameter (nameOf (child) + "Id");

            // Parts without a parameter yield the name "-", for which the manager has no entry.
            if (parameter == nullptr || ! child->isVisible())
                continue;

            const auto original = parameter->getValue();
            // Empties the log, so that what follows is due to the change alone.
            repaints.take();

            // Goes to the far end of the range, so that the value surely changes, and then back,
            // so that a switch does not alter the view for the children still to come.
            for (const auto value : { original < 0.5f ? 1.0f : 0.0f, original })
            {
                parameter->setValueNotifyingHost (value);
                content.updateGuiFromProcessor();
                EXPECT_TRUE (repaints.take().containsRectangle (child->getBounds())) << nameOf (child);
            }
        }
    }
}

// A poll that compares the parameter with its value at the previous poll would miss a change that
// came and went in between. If the screen was painted during that time, it would keep showing the
// passing value. The control therefore has to go by what was last painted, and a partial repaint
// must not count as having brought the whole control up to date.
TEST_F (Editor, AValuePaintedBetweenTwoPollsDoesNotStayOnTheScreen)
{
    host.setRawValue ("powerId", 0.0f); // stills the spectra, which would repaint the frequency readout
    host.setRawValue ("delayAdvancedBand_3Id", 1.0f);
    content.updateGuiFromProcessor();

    Stage stage (content, 750, 575);
    stage.moveTo ({ 255, 260 }); // onto the first crossover, for its readout

    auto& repaints = RepaintLog::attachTo (content);
    const Picture expected (content);

    // A knob, a value box, a labelled slider and the readout.
    for (const auto* id : { "delayTimeBand_1Id", "outputGainId", "detuneBand_3Id", "splitterFrequency1Id" })
    {
        auto& parameter = *host.manager.getParameter (id);
        const auto original = parameter.getValue();

        parameter.setValueNotifyingHost (1.0f);
        Picture screen (content);
        // Makes sure the passing value is really visible in the picture; otherwise the comparison
        // further down would prove nothing.
        ASSERT_FALSE (screen.looksLike (expected)) << id;
        parameter.setValueNotifyingHost (original);

        // Band 1's gain knob, whose repaint takes in a corner of the time knob and mends only that.
        screen.redraw (content, juce::Rectangle (60, 455, 115, 115));

        content.updateGuiFromProcessor();
        // Redraws just the regions the poll asked for, as a window would, so a region left out
        // stays wrong in the picture.
        screen.redraw (content, repaints.take());
        EXPECT_TRUE (screen.looksLike (expected)) << id;

        content.updateGuiFromProcessor();
        // Once the screen is right, the next poll must be quiet, or the control would repaint
        // forever.
        EXPECT_TRUE (repaints.take().isEmpty()) << id;
    }
}

TEST_F (Editor, BackgroundMarksFollowPowerAndView)
{
    content.setSize (750, 575);

    const auto markOfBand2After = [&] (const char* id, float value)
    {
        host.setRawValue (id, value);
        content.updateGuiFromProcessor();
        // The first child is the background, painted here alone so that no control covers the
        // pixel.
        return Picture (*content.getChildComponent (0)).image.getPixelAt (338, 384);
    };

    // The two calls run in this order and the settings add up. Band 1 going off must leave the
    // mark of band 2 bright; band 2 going off then dims it halfway towards the backdrop.
    const auto on = markOfBand2After ("delayPowerBand_1Id", 0), off = markOfBand2After ("delayPowerBand_2Id", 0);

    EXPECT_GT (on.getBlue(), 0xb0);
    EXPECT_NEAR (off.getBlue(), (on.getBlue() + Palette::backdrop.getBlue()) / 2, 3);
    EXPECT_EQ (markOfBand2After ("delayAdvancedBand_2Id", 1), Palette::backdrop);
}

TEST (EditorWindow, ItsTimerBringsAutomationToTheScreen)
{
    DirectHost host;
    TemplateEffectAudioProcessorEditor editor (host.processor);

    // Band 1's gain knob, with its pointer at the end of the scale, and its power lamp.
    host.setRawValue ("gainBand_1Id", 48.0f);
    // The knob starts at (60, 455), so this pixel is 72 to the right of its corner and 72 below
    // it.
    EXPECT_EQ (Picture (editor).at (60 + 72, 455 + 72), 0xffffffff);
    EXPECT_EQ (Picture (editor).at (15, 364), 0xffc04ad4);

    host.setRawValue ("delayPowerBand_1Id", 0.0f);
    // No poll is called here. The lamp changes when the editor's own timer fires, which needs the
    // message loop to run.
    EXPECT_TRUE (waitUntil ([&] { return Picture (editor).at (15, 364) != 0xffc04ad4; }));
}

TEST (EditorWindow, OpensAtTheStoredScaleWithinItsLimits)
{
    struct Case
    {
        std::string attribute;
        int width, height;
        double storedAfterwards;
    };

    // The scale is stored from the whole-pixel height: 1.5 gives 862 of 862.5 rows, and 862 / 575
    // is 1.49913. Opening with that value gives a width of 1124 but the same height, so the stored
    // scale does not shrink further. Values outside 0.5 to 2 are limited, while a missing,
    // non-numeric or NaN value gives 1.
    for (const auto& c : { Case { "", 750, 575, 1.0 }, Case { "scale_fac_id='1.5'", 1125, 862, 1.4991304874420166 },
                           Case { "scale_fac_id='1.4991304874420166'", 1124, 862, 1.4991304874420166 },
                           Case { "scale_fac_id='0.5'", 375, 287, 0.5 }, Case { "scale_fac_id='1e9'", 1500, 1150, 2.0 },
                           Case { "scale_fac_id='-3'", 375, 287, 0.5 }, Case { "scale_fac_id='nan'", 750, 575, 1.0 },
                           Case { "scale_fac_id='big'", 750, 575, 1.0 } })
    {
        DirectHost host;
        host.restore (makeStateBlock ("<Quorrix_Lite_1 " + c.attribute + "/>"));
        TemplateEffectAudioProcessorEditor editor (host.processor);

        EXPECT_EQ (editor.getLocalBounds(), juce::Rectangle (c.width, c.height)) << c.attribute;
        EXPECT_EQ ((double) host.processor.getStateProperty ("scale_fac_id"), c.storedAfterwards) << c.attribute;

        editor.setBoundsConstrained ({ 4000, 4000 });
        EXPECT_EQ (editor.getLocalBounds(), juce::Rectangle (1500, 1150));
        // The content must fill the window after resizing too, also where rounding has changed the
        // proportions slightly.
        EXPECT_EQ (editor.getChildComponent (0)->getBoundsInParent(), editor.getLocalBounds());
    }
}

TEST (EditorWindow, HasNoLightEdgeAtAnySize)
{
    DirectHost host;
    TemplateEffectAudioProcessorEditor editor (host.processor);
    // The resize corner is drawn over the edges and would be taken for a light pixel.
    editor.resizableCorner->setAlpha (0.0f);

    const auto lightest = Palette::backdrop.getBrightness() + 0.01f;
    juce::Array<int> faultyHeights;

    for (int height = 287; height <= 1150; ++height)
    {
        // The width follows the proportions of the layout. At the lowest height, 287, it would
        // round to 374, so the minimum of 375 takes over.
        const auto width = std::max (375, juce::roundToInt (height * 750.0 / 575.0));
        editor.setSize (width, height);

        // The right column and the bottom row are where a fractional scale can leave pixels partly
        // covered.
        for (const auto edge : { juce::Rectangle (width - 1, 0, 1, height), { 0, height - 1, width, 1 } })
        {
            const auto strip = editor.createComponentSnapshot (edge);

            for (int y = 0; y < strip.getHeight(); ++y)
                for (int x = 0; x < strip.getWidth(); ++x)
                    if (const auto pixel = strip.getPixelAt (x, y);
                        ! pixel.isOpaque() || pixel.getBrightness() > lightest)
                        faultyHeights.addIfNotAlreadyThere (height);
        }
    }

    EXPECT_EQ (faultyHeights.size(), 0) << "the first is " << faultyHeights.getFirst();
}
