/*
 * Plays noise through a host and compares the result with a reference or with a second host that
 * gets equivalent input. Comparisons between hosts are exact, and a host keeps echoes and tempo
 * from one block to the next, so both need the same history apart from what the test examines.
 * Other tests watch the callback itself, for heap use and for the processor's floating-point mode.
 */
#include "tests/support/DirectHost.h"
#include "tests/support/HeapWatch.h"
#include "tests/support/ReferenceRender.h"

#include <xmmintrin.h>

using Render = testing::TestWithParam<const char*>;

TEST_P (Render, AgreesWithItsReference)
{
    DirectHost host;
    ReferenceRender (GetParam()).check (host);
}

INSTANTIATE_TEST_SUITE_P (Processor, Render,
                          testing::Values ("defaults", "everything-on", "limited", "automated-44k", "automated-96k"));

struct Processor : testing::Test
{
    Processor()
    {
        host.prepare (48000.0);
        reference.prepare (48000.0);
    }

    /** Long enough for every band's first echo. */
    static constexpr int length = 50000;

    DirectHost host, reference;
};

TEST_F (Processor, OtherLayoutsProcessTheFirstChannelAndPassTheRest)
{
    for (const auto numChannels : { 1, 4 })
    {
        const auto input = makeNoise (length, numChannels);

        // The reference hears the first channel on both sides, which is the stereo input that a
        // host with one or four channels is expected to act on.
        Buffer bothSides (2, length);
        bothSides.copyFrom (0, 0, input, 0, 0, length);
        bothSides.copyFrom (1, 0, input, 0, 0, length);

        const auto output = play (host, input);
        EXPECT_EQ (samplesOf (output, 0), samplesOf (play (reference, bothSides), 0));

        for (int channel = 1; channel < numChannels; ++channel)
            EXPECT_EQ (samplesOf (output, channel), samplesOf (input, channel));
    }
}

TEST_F (Processor, AnEmptyBlockStillTakesTheTempoAndAHostWithoutOneKeepsIt)
{
    for (const auto& [empty, bpm] : { std::pair { Buffer (2, 0), 200.0 }, { Buffer (0, 64), 150.0 } })
    {
        host.tempo = reference.tempo = bpm;
        play (host, empty);
        // Only the host got the empty block, and from here it reports no tempo. It can match the
        // reference, which gets bpm along with real audio, only if it has kept the value from that
        // block.
        host.tempo = std::nullopt;

        EXPECT_EQ (play (host, makeNoise (length)), play (reference, makeNoise (length)));
    }

    host.processor.setPlayHead (nullptr);
    EXPECT_EQ (play (host, makeNoise (length)), play (reference, makeNoise (length)));
}

TEST_F (Processor, OnlyTheActingParametersAreHeard)
{
    const juce::StringArray unheard { "inputGain",  "mix",        "haas",          "delayPowerId",   "delayPredelay",
                                      "delayTimeM", "delayFeelM", "loCut",         "delayFeedbackM", "hiCut",
                                      "filterMode", "panning",    "delayAdvanced", "duckerAdvanced" };

    const auto renderWith = [] (const juce::String& id, float value)
    {
        DirectHost fresh;
        // At 480 beats a minute a beat lasts 0.125 s, or 6000 frames at 48000 Hz, so echoes of
        // less than five beats return within the 30000 frames rendered.
        fresh.tempo = 480.0;
        fresh.setRawValue ("duckerThresholdId", -20.0f);
        fresh.setRawValue (id, value);
        fresh.prepare (48000.0);
        return play (fresh, makeNoise (30000));
    };

    const auto unchanged = renderWith ("powerId", 1.0f);

    for (const auto* record : host.processor.parameterSet.inHostOrder)
    {
        const auto& range = record->range;
        // Picks the end farther from the default, so the value tried differs from it: a default at
        // 0.2 of the range leads to the end, one at 0.5 to the start.
        const auto farEnd = range.convertTo0to1 (record->defaultValue) < 0.5f ? range.end : range.start;
        const auto isUnheard = std::any_of (unheard.begin(), unheard.end(),
                                            [&] (const auto& start) { return record->paramID.startsWith (start); });

        EXPECT_EQ (renderWith (record->paramID, farEnd) == unchanged, isUnheard) << record->paramID;
    }
}

TEST_F (Processor, IgnoresAutomationThatIsNotANumber)
{
    for (auto* parameter : host.processor.getParameters())
        parameter->setValue (std::numeric_limits<float>::quiet_NaN());

    EXPECT_EQ (play (host, makeNoise (length)), play (reference, makeNoise (length)));
}

TEST_F (Processor, NeitherAllocatesNorFreesWhileEveryParameterChanges)
{
    // Made before the watch starts, because its own allocation would be counted.
    auto block = makeNoise (256);
    const HeapWatch heap;

    for (int i = 0; i < 20; ++i)
    {
        for (auto* parameter : host.processor.getParameters())
            parameter->setValueNotifyingHost (i % 2 == 0 ? 0.1f : 0.9f);

        host.process (block);
    }

    EXPECT_EQ (heap.numCalls, 0);
}

TEST_F (Processor, FlushesDenormalsOnlyDuringTheCallback)
{
    constexpr unsigned flushBits = 0x8040;

    struct Spy final : juce::AudioPlayHead
    {
        // The processor asks for the position inside its callback, so this records the mode in
        // force there. If it never asked, mode would stay 0 and the test would fail.
        juce::Optional<PositionInfo> getPosition() const override { return mode = _mm_getcsr(), juce::nullopt; }
        mutable unsigned mode = 0;
    } spy;

    host.processor.setPlayHead (&spy);
    play (host, makeNoise (16));

    EXPECT_EQ (spy.mode & flushBits, flushBits);
    EXPECT_EQ (_mm_getcsr() & flushBits, 0u);
}
