/*
 * Strains one host from four threads at once and then checks that it still sounds like a new one.
 * While one thread plays broken audio at odd tempi and sample rates, two more automate parameters
 * and restore states, and the test's own thread opens and closes editors. Leaving that scope joins
 * the other threads, so the checks after it have the host to themselves.
 */
#include "tests/support/Audio.h"
#include "tests/support/DirectHost.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/Picture.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN(), infinity = std::numeric_limits<float>::infinity();

bool isFinite (const Buffer& buffer)
{
    const auto isFiniteChannel = [&] (const float* samples)
    { return std::all_of (samples, samples + buffer.getNumSamples(), [] (float x) { return std::isfinite (x); }); };

    return isFiniteChannel (buffer.getReadPointer (0)) && isFiniteChannel (buffer.getReadPointer (1));
}

/** Calls a function again and again on a thread of its own, for as long as the result lives. */
std::jthread keepDoing (std::function<void (juce::Random&)> action)
{
    // Destroying a jthread requests a stop and joins, so whatever the action captures need only
    // outlive the result. The stop is seen between two calls; a call that has begun runs to its
    // end.
    return std::jthread (
        [action] (std::stop_token stop)
        {
            for (juce::Random random (1); ! stop.stop_requested(); juce::Thread::sleep (1))
                action (random);
        });
}

void openPaintAndCloseEditor (DirectHost& host, int size)
{
    const std::unique_ptr<juce::AudioProcessorEditor> editor (host.processor.createEditorIfNeeded());
    editor->setSize (size * 750 / 575, size);
    runMessageLoop (25);
    EXPECT_EQ (Picture (*editor).at (size / 2, 5), 0xff000000) << "the header bar";
    // The processor must forget the editor before the pointer deletes it, or the next round could
    // be handed the dead one.
    host.processor.editorBeingDeleted (editor.get());
}

void playRoughly (DirectHost& host)
{
    constexpr std::array tempi { 120.0, 0.0, -60.0, (double) notANumber, 1e300, 1e-300, (double) infinity, 5000.0 };
    constexpr std::array oddSamples { notANumber, infinity, -infinity, 1e-42f, 1000.0f };
    constexpr std::array blockSizes { 0, 1, 7, 255, 256, 4099 };
    juce::Random random (1);

    const auto pick = [&] (const auto& choices)
    { return choices[(std::size_t) random.nextInt ((int) choices.size())]; };

    // The first round comes before any prepare.
    for (const auto nextSampleRate : { 1234.5, 1.2e6, 8000.0, 44100.0, 192000.0, 48000.0 })
    {
        for (int i = 0; i < 100; ++i)
        {
            auto block = makeNoise (pick (blockSizes));

            for (int sample = 0; sample < block.getNumSamples(); sample += 1 + random.nextInt (200))
                block.setSample (random.nextInt (2), sample, pick (oddSamples));

            host.tempo = pick (tempi);
            host.process (block);
            ASSERT_TRUE (isFinite (block)) << "before preparing for " << nextSampleRate << " Hz";
        }

        // The last pass prepares for 48000 Hz and plays nothing after it, which leaves the host at
        // the rate that the later checks use.
        host.prepare (nextSampleRate);
    }
}
} // namespace

TEST (EnduranceThreads, ARoughHostDoesNoLastingHarm)
{
    DirectHost host;
    const auto defaults = host.save();

    for (const auto& band : host.processor.parameterSet.bands)
    {
        host.setRawValue (band.delayFeedback.paramID, 100.0f);
        host.setRawValue (band.gain.paramID, 48.0f);
    }

    const auto hottest = host.save();

    {
        // Everything but the power, which stays on so that the output must be finite.
        const auto automation = keepDoing (
            [&] (juce::Random& random)
            {
                // Stretches 0 to 1 into -0.2 to 1.2 before the clamp, so about one value in seven
                // lands exactly on each end: 0.1 gives -0.06 and becomes 0.
                const auto value = juce::jlimit (0.0f, 1.0f, 1.4f * random.nextFloat() - 0.2f);
                host.processor.getParameters()[1 + random.nextInt (50)]->setValueNotifyingHost (value);
            });

        const auto states =
            keepDoing ([&] (juce::Random& random) { host.restore (random.nextInt (20) == 0 ? hottest : host.save()); });

        std::atomic<bool> isPlaying = true;
        // A failed assertion in playRoughly returns only from there, so the flag still falls and
        // the loop below can end.
        const std::jthread audio ([&] { playRoughly (host), isPlaying = false; });

        for (int round = 0; isPlaying || round < 5; ++round)
            openPaintAndCloseEditor (host, 300 + 100 * (round % 5));
    }

    // Without a prepare to clear it: loud echoes pile up, and then have time to die away.
    host.tempo = 480.0;
    host.restore (hottest);
    EXPECT_LE (play (host, makeNoise (100000)).getMagnitude (50000, 50000), 1.0001f);

    host.restore (defaults);
    play (host, makeSilence (5 * 48000));

    DirectHost fresh;
    fresh.tempo = host.tempo;
    fresh.prepare (48000.0);

    // Measures the left channel over the second 24000 frames only; the hosts may differ sample by
    // sample as long as their loudness agrees within 1%.
    const auto loudnessOf = [] (DirectHost& h) { return play (h, makeNoise (48000)).getRMSLevel (0, 24000, 24000); };
    EXPECT_NEAR (loudnessOf (host) / loudnessOf (fresh), 1.0f, 0.01f);
}
