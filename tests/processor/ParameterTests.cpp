/*
 * Checks how parameter changes travel from a writer to a listener, and how values turn into text
 * and back. A small fixture puts its own manager on a processor and logs the ids that an update
 * reports, so a string such as "ca" shows which changes came through and in what order. The tests
 * of writes and frequencies use a full host instead, and the conversions are checked against
 * tables.
 */
#include "processor/TextConversions.h"
#include "tests/support/DirectHost.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

#include <future>

namespace
{
/** A second manager on a processor, with three parameters of its own and a record of what it reports. */
struct Dispatch : testing::Test, ParameterManager::CallbackListener
{
    Dispatch()
    {
        for (const auto* id : { "a", "b", "c" })
            manager.addNew ({ id, id, "", { 0.0f, 100.0f, 1.0f }, 0.0f, {}, {} });
    }

    void onParameterChanged (const juce::String& id) override
    {
        reported += id.toStdString();
        duringDispatch();
    }

    std::string update()
    {
        manager.update();
        return std::exchange (reported, {});
    }

    TemplateEffectAudioProcessor processor;
    ParameterManager manager { processor, this };
    std::string reported;
    std::function<void()> duringDispatch = [] {};
};

using DispatchThreads = Dispatch;
} // namespace

TEST_F (Dispatch, ReportsEverythingFirstAndThenEachChangeOnceInOrder)
{
    EXPECT_EQ (update(), "abc");
    EXPECT_EQ (update(), "");

    manager.setRawValue ("c", 1.0f);
    manager.setRawValue ("a", 1.0f);
    // This write comes before any update has reported the first one, so c appears once, in the
    // place of its first write.
    manager.setRawValue ("c", 2.0f);
    EXPECT_EQ (update(), "ca");
}

TEST_F (Dispatch, ValuesReachTheStateWhenTheMessageThreadRunsDuringConstruction)
{
    // A host may construct the processor on another thread, and that may stall after registering the parameters.
    runMessageLoop (300);

    auto& tree = manager.getValueTreeState();
    // The new tree has no parameters in it, so the values found below must have come from the
    // manager's own.
    tree.replaceState (juce::ValueTree ("State"));

    for (const auto* id : { "a", "b", "c" })
        EXPECT_TRUE (tree.copyState().getChildWithProperty ("id", id).hasProperty ("value")) << id;
}

TEST_F (DispatchThreads, UpdateNeverWaitsAndAChangeDuringItIsNotLost)
{
    std::future<void> change;

    duringDispatch = [&]
    {
        // The hook runs for each reported id but acts on the first only: change becomes valid
        // there and stays so until its get.
        if (change.valid())
            return;

        // Would never return if update waited for the lock that this thread holds.
        std::async (std::launch::async, [&] { manager.update(); }).get();
        change = std::async (std::launch::async, [&] { manager.setRawValue ("a", 5.0f); });
    };

    EXPECT_EQ (update(), "abc");
    // Waits only after update has returned, so that a write which needs the lock held during
    // dispatch can finish. This get also makes change invalid, so the hook acts once more in the
    // last update.
    change.get();
    EXPECT_EQ (update(), "a");
}

TEST (ParameterManager, AWriteIsOneGestureClampedAndSnapped)
{
    struct Log final : juce::AudioProcessorParameter::Listener
    {
        void parameterValueChanged (int, float value) override { events += "value ", sent = value; }
        void parameterGestureChanged (int, bool isStart) override { events += isStart ? "begin " : "end"; }
        std::string events;
        float sent = -1.0f;
    };

    DirectHost host;

    // 632.46 is halfway on a logarithmic scale from 20 to 20000, because 20 * 1000^0.5 = 632.46;
    // it is sent as 0.5 and stored as the whole number 632. For the mix, 250 is clamped to 100 and
    // sent as 1.
    for (const auto& [id, written, sent, stored] : { std::tuple { "delayTimeMainId", 2.6f, 0.65f, 3.0f },
                                                     { "mixId", 250.0f, 1.0f, 100.0f },
                                                     { "splitterFrequency1Id", 632.46f, 0.5f, 632.0f },
                                                     { "splitterFrequency1Id", -5.0f, 0.0f, 20.0f } })
    {
        Log log;
        host.manager.getParameter (id)->addListener (&log);
        host.setRawValue (id, written);
        host.manager.getParameter (id)->removeListener (&log);

        EXPECT_EQ (host.getRawValue (id), stored) << id;
        EXPECT_NEAR (log.sent, sent, 1e-5f) << id << ": the host gets the value before it is snapped";
        EXPECT_EQ (log.events, "begin value end");
    }
}

TEST (ParameterManager, FrequenciesAreLogarithmicAndStartExactlyAtTheirDefaults)
{
    DirectHost host;

    EXPECT_EQ (host.getRawValue ("splitterFrequency2Id"), 4000.0f);
    EXPECT_NEAR (host.manager.getRawDefaultValue ("splitterFrequency2Id"), 4000.0f, 0.01f);
    // A third of the way from 20 to 20000 is 200 on this scale, as 20 * 1000^(1/3) = 200.
    EXPECT_NEAR (host.manager.getNormalisedValue ("splitterFrequency1Id"), 1.0f / 3.0f, 1e-6f);
}

TEST (TextConversions, ShowValues)
{
    using namespace TextConversions;

    // clang-format off
    const std::vector<std::pair<Conversion, std::map<float, std::string>>> cases {
        { onOff,       { { 0.49f, "off" }, { 0.5f, "on" }, { 7, "on" } } },
        { wholeNumber, { { 14.5f, "14" }, { 15.5f, "16" }, { -100, "-100" } } },
        { oneDecimal,  { { 0, "0.0" }, { -48, "-48.0" } } },
        { side,        { { -50, "50L" }, { 0, "0" }, { 15, "15R" }, { -0.4f, "0L" } } },
        { noteValue,   { { -1, "1/1" }, { 3.49f, "1/8" }, { 3.5f, "1/16" }, { 4.5f, "" } } },
        { feel,        { { 0, "STAIGHT" }, { 1, "TRIPLET" }, { 2.5f, "" } } },
        { ratio,       { { 0, "1" }, { 4, "16" } } },
        { frequency,   { { 999.4f, "999" }, { 999.6f, "1000" }, { 1000, "1.0k" }, { 19960, "20.0k" }, { 20000, "20k" } } },
    };
    // clang-format on

    for (const auto& [conversion, texts] : cases)
        for (const auto& [value, text] : texts)
            EXPECT_EQ (conversion.toText (value).toStdString(), text) << value;
}

// Text that cannot be read counts as 0, which frequency then raises to its lower limit, 20. Case
// matters: 1.5K is read as plain 1.5 and also ends at 20, not at 1500. The exponent -4294967296
// would wrap to 0 in 32 bits and turn a vanishing number into 1.
TEST (TextConversions, ReadTexts)
{
    using namespace TextConversions;

    // clang-format off
    const std::vector<std::pair<Conversion, std::map<std::string, float>>> cases {
        { onOff,       { { "on", 1 }, { "ON", 0 }, { "1", 0 } } },
        { twoDecimals, { { " -12.5e1 ms", -125 }, { "ms", 0 }, { "", 0 }, { "nan", 0 }, { "1e-4294967296", 0 } } },
        { side,        { { "20L", -20 }, { "-20L", -20 }, { "20R", 20 }, { "-50", -50 } } },
        { noteValue,   { { "1/16", 4 }, { "1/3", 0 } } },
        { feel,        { { "DOTTED", 2 }, { "triplet", 0 } } },
        { ratio,       { { "8", 3 }, { "3", 0 } } },
        { frequency,   { { "2.5k", 2500 }, { "440.6", 441 }, { "20.5", 20 }, { "50k", 20000 }, { "1.5K", 20 }, { "", 20 } } },
    };
    // clang-format on

    for (const auto& [conversion, values] : cases)
        for (const auto& [text, value] : values)
            EXPECT_EQ (conversion.toValue (text), value) << text;
}
