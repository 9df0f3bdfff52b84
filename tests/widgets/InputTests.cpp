/*
 * Sends mouse and key events through a real window and checks which parameter values the widgets
 * write. A control writes as soon as it is dragged or clicked, but its handle moves only when it
 * is polled, so tests that press a moved handle poll first. Stage::drag and click start late
 * enough not to join an earlier click into a double-click. A typed value is written on Return or
 * when the field loses the focus, which can take some messages, hence the waiting.
 */
#include "tests/support/DirectHost.h"
#include "tests/support/Stage.h"
#include "widgets/LinearSliders.h"
#include "widgets/NVXEditBox.h"
#include "widgets/NVXHorizontalFreqControl.h"
#include "widgets/NVXHorizontalSliderWithLabelAndTextEditor.h"
#include "widgets/NVXPluginNameButton.h"
#include "widgets/NVXPresetButton.h"
#include "widgets/NVXRotaryControl.h"
#include "widgets/RingButtons.h"
#include "widgets/TextLinks.h"

// The parameters keep their values through a whole test, so each gesture starts from what the last
// one left unless the test sets a value.
struct WidgetInput : testing::Test
{
    float gain() const { return host.getRawValue (gainId); }

    DirectHost host;
    ParameterManager* manager = &host.manager;
    const ParameterSet& params = host.processor.parameterSet;

    /** From -24 to 24 in steps of 0.1, by default 0. */
    const juce::String gainId = "inputGainId";
};

TEST_F (WidgetInput, KnobDragsThroughTheRangeIn250PixelsAndResets)
{
    NVXRotaryControl knob (manager, gainId, {});
    Stage stage (knob, 150, 150);

    // 250 pixels make 48 dB, so 125 pixels up from -12 give -12 + 24 = 12. A way of 300 pixels
    // would give 57.6 dB and stops at the end of the range.
    for (const auto& [pixelsUp, expected] :
         { std::pair { 125, 12.0f }, { 0, -12.0f }, { 300, 24.0f }, { -300, -24.0f } })
    {
        host.setRawValue (gainId, -12.0f);
        // The detour far above the knob would reach the maximum. Only the height of the last point
        // against the first may count, not the sideways movement or the limit met on the way.
        stage.drag ({ { 50, 50 }, { 90, -400 }, { 10, 50 - pixelsUp } });
        EXPECT_NEAR (gain(), expected, 1e-4f) << pixelsUp;
    }

    stage.doubleClick ({ 50, 50 });
    EXPECT_EQ (gain(), 0.0f);
}

TEST_F (WidgetInput, KnobDragsAFrequencyByOctaves)
{
    NVXRotaryControl knob (manager, "loCutId", {});
    // 125 pixels are half the range. On a logarithmic scale from 20 Hz to 20 kHz that is 20 * sqrt
    // (1000) = 632.5, which is stored as 632.
    Stage (knob, 150, 150).drag ({ { 50, 140 }, { 50, 15 } });
    EXPECT_EQ (host.getRawValue ("loCutId"), 632.0f);
}

TEST_F (WidgetInput, EveryControlWithAFieldTakesTypedValues)
{
    NVXRotaryControl knob (manager, gainId, {});
    NVXEditBox box (manager, gainId, params.inputGain);
    NVXHorizontalSliderWithLabelAndTextEditor slider (manager, gainId);
    // The field needs an area here, because the test double-clicks its centre.
    knob.textEditor.setBounds (38, 76, 40, 14);

    for (auto* control : std::initializer_list<TypedEntryControl*> { &knob, &box, &slider })
    {
        Stage stage (*control, 115, 115);

        const auto open = [&]
        {
            // Not the default, so the highlighted text must come from the parameter. As all of it
            // is highlighted, typing replaces it.
            host.setRawValue (gainId, -3.5f);
            stage.doubleClick (control->textEditor.getBounds().getCentre());
            EXPECT_TRUE (control->textEditor.hasKeyboardFocus (false));
            EXPECT_EQ (control->textEditor.getHighlightedText(), "-3.5");
        };

        // 30 is limited to the maximum. The x is dropped, but a minus inside the text is kept and
        // ends the number: without it, 53 would come out as 24. The field holds six characters, so
        // 0000012 becomes 000001.
        for (const auto& [typed, expected] : { std::pair { "12.5\n", 12.5f },
                                               { "30\n", 24.0f },
                                               { "-\n", 0.0f },
                                               { "5-3\n", 5.0f },
                                               { "1x2\n", 12.0f },
                                               { "0000012\n", 1.0f } })
        {
            open();
            stage.type (typed);
            // The field closes by a posted message, and the next round can't open it before that.
            EXPECT_TRUE (waitUntil ([&] { return ! control->textEditor.isVisible(); }));
            EXPECT_NEAR (gain(), expected, 1e-4f) << typed;
        }

        open();
        stage.type ("7");
        // Typing alone writes nothing.
        EXPECT_NEAR (gain(), -3.5f, 1e-4f);
        // Beyond the control but within the window, which takes the keyboard focus from the field.
        stage.click ({ 500, 500 });
        EXPECT_TRUE (waitUntil ([&] { return std::abs (gain() - 7.0f) < 1e-4f; })) << "losing the focus commits";
    }
}

TEST_F (WidgetInput, APressOnItsOwnControlClosesAFieldSoThatTheDragStands)
{
    NVXRotaryControl knob (manager, "mixId", {});
    NVXHorizontalSliderWithLabelAndTextEditor slider (manager, "mixId");
    knob.textEditor.setBounds (91, 24, 40, 20);

    struct Case
    {
        TypedEntryControl& control;
        Stage::Point from, to;
        float expected;
    };

    // The handle moves 0.5 per pixel, so 48 pixels add 24. The caption and the knob need 250
    // pixels for the range of 100: 125 down subtract 50, and 100 down subtract 40.
    for (const auto& [control, from, to, expected] : { Case { slider, { 111, 15 }, { 159, 15 }, 74.0f }, // the handle
                                                       Case { slider, { 20, 5 }, { 20, 130 }, 0.0f },    // the caption
                                                       Case { knob, { 20, 5 }, { 20, 105 }, 10.0f } })
    {
        host.setRawValue ("mixId", 50.0f);
        Stage stage (control, 222, 44);

        stage.doubleClick (control.textEditor.getBounds().getCentre());
        ASSERT_TRUE (control.textEditor.isVisible());

        stage.drag ({ from, to });
        EXPECT_FALSE (control.textEditor.isVisible());

        // Moves the focus away once more. If the field still had its text to commit, the old 50
        // would overwrite the dragged value.
        stage.click ({ 500, 500 });
        EXPECT_EQ (host.getRawValue ("mixId"), expected);
    }
}

TEST_F (WidgetInput, AFieldKeepsTheKeyboardWhenTheWindowsFocusComesBackLate)
{
    NVXRotaryControl knob (manager, gainId, {});
    knob.textEditor.setBounds (38, 76, 40, 14);
    Stage stage (knob, 115, 115);

    stage.click ({ 50, 50 });
    // The window loses the focus before the field opens and regains it afterwards. The field must
    // end up with it, not the component that had it earlier.
    knob.getPeer()->handleFocusLoss();
    stage.doubleClick ({ 50, 80 });
    knob.getPeer()->handleFocusGain();

    EXPECT_TRUE (waitUntil ([&] { return knob.textEditor.hasKeyboardFocus (false); }));
}

TEST_F (WidgetInput, SteppedKnobNeverOpensItsField)
{
    NVXRotaryControl2 knob (manager, "duckerRatioId", params.duckerRatio);
    knob.textEditor.setBounds (38, 72, 40, 14);
    Stage stage (knob, 115, 115);
    host.setRawValue ("duckerRatioId", 4.0f);

    // The field covers x from 38 to 77. A double-click on its last column does nothing, and one a
    // column further resets the knob to its default of 2.
    stage.doubleClick ({ 77, 80 });
    EXPECT_FALSE (knob.textEditor.isVisible());
    EXPECT_EQ (host.getRawValue ("duckerRatioId"), 4.0f);

    stage.doubleClick ({ 78, 80 });
    EXPECT_EQ (host.getRawValue ("duckerRatioId"), 2.0f);
}

TEST_F (WidgetInput, EditBoxDragsOnlyFromItsTextAndResetsWithCtrl)
{
    NVXEditBox box (manager, gainId, params.inputGain);
    Stage stage (box, 50, 35);

    // The text begins at y = 21. These 50 pixels add 50 / 250 * 48 = 9.6 dB, and the next two
    // gestures, one pixel higher, change nothing.
    stage.drag ({ { 25, 21 }, { 25, -29 } });
    stage.drag ({ { 25, 20 }, { 25, -100 } });
    stage.doubleClick ({ 25, 20 });
    EXPECT_NEAR (gain(), 9.6f, 1e-4f);

    // On the text, where a plain double-click would open the field, Ctrl resets the value instead.
    stage.doubleClick ({ 25, 25 }, juce::ModifierKeys::ctrlModifier);
    EXPECT_EQ (gain(), 0.0f);
    EXPECT_FALSE (box.textEditor.isVisible());
}

TEST_F (WidgetInput, VerticalHandleWritesAtOnceAndMovesAtThePoll)
{
    NVXVerticalSlider slider (manager, gainId);
    Stage stage (slider, 16, 96);
    const auto& handle = *slider.getChildComponent (0);

    // Away from the handle, so it must leave the value at 0 for the drag that follows.
    stage.doubleClick ({ 8, 5 });
    // The handle travels 80 pixels for 48 dB, so 20 pixels up add 12 dB.
    stage.drag ({ { 3, 45 }, { 3, 25 } });
    EXPECT_NEAR (gain(), 12.0f, 1e-4f);
    EXPECT_EQ (handle.getY(), 40);

    // Without this poll the handle would still lie at y = 40, and the press at y = 28 below would
    // miss it.
    slider.checkAndUpdateGui (false);
    EXPECT_EQ (handle.getY(), 20);

    stage.drag ({ { 8, 28 }, { 8, 500 } });
    slider.checkAndUpdateGui (false);
    EXPECT_EQ (gain(), -24.0f);
    EXPECT_EQ (handle.getY(), 80);

    stage.doubleClick ({ 8, 88 });
    EXPECT_EQ (gain(), 0.0f);
}

TEST_F (WidgetInput, LabelledSliderDragsByItsHandleAndByItsCaption)
{
    NVXHorizontalSliderWithLabelAndTextEditor slider (manager, "mixId");
    Stage stage (slider, 222, 44);

    // 50 pixels to the right add 25; the vertical part of the drag has no effect.
    stage.drag ({ { 111, 22 }, { 161, 0 } });
    stage.drag ({ { 20, 22 }, { 20, -100 } }); // the bare track
    EXPECT_EQ (host.getRawValue ("mixId"), 75.0f);

    stage.drag ({ { 20, 5 }, { 20, 130 } });
    EXPECT_EQ (host.getRawValue ("mixId"), 25.0f);

    // Moves the handle to the new value: 25 is 50 pixels left of the middle, at 111 - 50 = 61,
    // where the double-click has to hit it.
    slider.updateFromParameter();
    stage.doubleClick ({ 61, 22 });
    EXPECT_EQ (host.getRawValue ("mixId"), 50.0f);
}

TEST_F (WidgetInput, FrequencyHandlesStopSevenPixelsShortOfTheirNeighbours)
{
    NVXHorizontalFreqControl control (manager, params.loCut, params.splitterFrequency1, params.splitterFrequency2,
                                      params.hiCut);
    Stage stage (control, 730, 150);

    const auto centreOf = [&] (int node) { return control.getChildComponent (node)->getBounds().getCentreX(); };
    // The centre of a handle of the given width travels from width / 2 to 730 - width / 2, over
    // three decades. For a width of 6, x = 3 gives 20 Hz and x = 727 gives 20 kHz.
    const auto hertzAt = [] (int x, int width) { return 20.0 * std::pow (1000.0, (x - width / 2) / (730.0 - width)); };

    const auto dragTo = [&] (int node, int x)
    {
        stage.drag ({ { centreOf (node), 70 }, { x, 70 } });
        // The poll moves the handle, so that centreOf finds it for the next drag.
        control.checkAndUpdateGui (false);
    };

    EXPECT_EQ (centreOf (0), 3);
    EXPECT_EQ (centreOf (2), 557);
    EXPECT_EQ (centreOf (3), 727);

    dragTo (1, 700);
    EXPECT_NEAR (host.getRawValue ("splitterFrequency1Id"), hertzAt (557 - 7, 10), 0.5);
    dragTo (1, -50);
    EXPECT_NEAR (host.getRawValue ("splitterFrequency1Id"), hertzAt (3 + 7, 10), 0.5);
    dragTo (3, 0);
    EXPECT_NEAR (host.getRawValue ("hiCutId"), hertzAt (557 + 7, 6), 0.5);
    dragTo (3, 790);
    EXPECT_EQ (host.getRawValue ("hiCutId"), 20000.0f);

    // A host has put the low cut above both crossovers.
    host.setRawValue ("loCutId", 10000.0f);
    control.checkAndUpdateGui (false);
    // The low cut now asks for a place to its right and the second crossover for one to its left,
    // which can't both be met. The limit at the second crossover wins.
    dragTo (1, 100);
    EXPECT_NEAR (host.getRawValue ("splitterFrequency1Id"), hertzAt (557 - 7, 10), 0.5);

    stage.doubleClick ({ centreOf (0), 70 });
    EXPECT_EQ (host.getRawValue ("loCutId"), 20.0f);
}

TEST_F (WidgetInput, ButtonsStepRoundTheirStates)
{
    // The digits are the values after each of four clicks, so they also show the starting state:
    // 1201 starts at 0 and wraps after 2.
    const auto statesAfterClicks = [&] (auto&& button)
    {
        Stage stage (button, 20, 20);
        std::string states;

        for (int i = 0; i < 4; ++i)
        {
            // A corner pixel, so the button must react over its whole square and not just on its
            // symbol.
            stage.click ({ 1, 1 });
            states += std::to_string ((int) button.getRawValue());
        }

        return states;
    };

    EXPECT_EQ (statesAfterClicks (NVXPowerButton (manager, "delayPowerId")), "0101");
    EXPECT_EQ (statesAfterClicks (NVXPluginNameButton (manager, "powerId")), "0101");
    EXPECT_EQ (statesAfterClicks (NVXTriangleButton (manager, "duckerAdvancedId")), "1010");
    EXPECT_EQ (statesAfterClicks (NVXFeelToggleButton (manager, "delayFeelMainId")), "1201");
}

TEST_F (WidgetInput, NothingIsWrittenWhileAControlOrItsParentIsDisabled)
{
    NVXRotaryControl knob (manager, gainId, {});
    NVXEditBox box (manager, gainId, {});
    NVXHorizontalSliderWithLabelAndTextEditor labelled (manager, gainId);
    NVXVerticalSlider slider (manager, gainId);
    NVXPowerButton button (manager, "powerId");
    NVXHorizontalFreqControl axis (manager, params.loCut, params.splitterFrequency1, params.splitterFrequency2,
                                   params.hiCut);

    knob.textEditor.setBounds (10, 20, 40, 14);
    // Neither value is a default, so a double-click that resets one would show up in the saved
    // state.
    host.setRawValue (gainId, 5.0f);
    host.setRawValue ("loCutId", 30.0f);
    const auto before = host.save();

    for (auto* control : std::initializer_list<DimmableComponent*> { &knob, &box, &labelled, &slider, &button, &axis })
    {
        Stage stage (*control, control == &slider ? 40 : 100, 60);

        const auto tryEverything = [&]
        {
            for (const auto point : { Stage::Point (5, 5), { 20, 30 }, { 58, 30 } })
            {
                // Depending on the control, Ctrl makes a double-click reset the value or a plain
                // one opens the field, so both are tried, followed by typing and a drag.
                stage.doubleClick (point, juce::ModifierKeys::ctrlModifier);
                stage.doubleClick (point);
                stage.type ("9\n");
                stage.drag ({ point, point.translated (9, -9) });
            }

            // Compares the whole state, so a write to any saved parameter counts.
            return host.save() != before;
        };

        control->setActive (false);
        EXPECT_FALSE (tryEverything());

        control->setActive (true);
        // Now the control itself is active and only the window around it is disabled.
        stage.setEnabled (false);
        EXPECT_FALSE (tryEverything());

        stage.setEnabled (true);
        // Shows that the gestures do change something, without which the two checks above would
        // prove nothing.
        EXPECT_TRUE (tryEverything()) << "the same input reaches an enabled control";
        // The next control is compared with the same saved state.
        host.restore (before);
    }
}

TEST (Links, APressOpensThePageOrCallsTheFunction)
{
    juce::StringArray events;

    const auto press = [&] (auto&& link)
    {
        // Replaced so that the address is recorded instead of opened.
        link.openPage = [&] (const juce::URL& url) { events.add (url.toString (true)); };
        Stage (link, 100, 30).click ({ 5, 5 });
    };

    press (NVXCompanyLogo());
    press (HyperLinkFullVersion());

    NVXPresetButton button;
    Stage stage (button, 8, 15);
    // Clicked before onClick is set: this must pass without a call, so the list holds "clicked"
    // only once.
    stage.click ({ 4, 7 });
    button.onClick = [&] { events.add ("clicked"); };
    stage.click ({ 4, 7 });

    EXPECT_EQ (events, juce::StringArray (QUORRIX_HOME_PAGE, QUORRIX_PRODUCT_PAGE, "clicked"));
}
