/*
 * Sends impulses, a ramp and noise through the delay-based effects and compares the output with
 * positions and levels worked out by hand. Settings go in, init() fixes the sample rate, and the
 * frame at which an echo appears is the result. The synced delays first get a run of silence,
 * because their time glides to its target and an earlier impulse would land elsewhere.
 */
#include "dsp/DelayStereoWithPreDelaySynced.h"
#include "dsp/WowAndFlutter.h"
#include "tests/support/Measure.h"
#include "tests/support/Noise.h"

#include <gtest/gtest.h>

using namespace AudioDev;

TEST (Delay, InterpolatesBetweenSamplesAndFeedsBack)
{
    struct Case
    {
        // A fractional delay splits the impulse between two neighbours: 3.25 samples give 0.75 at
        // index 3 and 0.25 at index 4. With feedback 0.5, a delay of 2 returns at 2, 4 and 6, at
        // half the level each time.
        double delayMs, feedback;
        std::vector<double> response;
    };

    // At 1000 Hz a millisecond is a sample.
    for (const auto& [delayMs, feedback, response] :
         { Case { 0.0, 0.0, { 1, 0, 0, 0, 0, 0, 0 } }, Case { 0.5, 0.0, { 0.5, 0.5, 0, 0, 0, 0, 0 } },
           Case { 3.25, 0.0, { 0, 0, 0, 0.75, 0.25, 0, 0 } }, Case { 2.0, 0.5, { 0, 0, 1, 0, 0.5, 0, 0.25 } },
           Case { 4.0, 0.0, { 1, 0, 0, 0, 0, 0, 0 } } })
    {
        Delay::Delay<4> line;
        line.feedback = feedback;
        line.setDelayTime (delayMs);
        line.init (1000.0);

        const auto actual = impulseResponse ([&] (Stereo& frame) { line.process (frame.left); }, response.size());

        for (std::size_t i = 0; i < response.size(); ++i)
            EXPECT_NEAR (actual[i], response[i], 1e-12) << delayMs << " ms, sample " << i;
    }
}

struct SyncedDelay : testing::Test
{
    /** Lets the glide to the note value finish. */
    void settle (double sampleRate, double bpm, int note, int feel)
    {
        delay.setBpm (bpm);
        delay.setSyncTime (note);
        delay.setSyncFeel (feel);
        delay.init (sampleRate);
        feed (stepOf (delay), {}, (int) sampleRate);
    }

    DelayStereoWithPreDelaySynced<2500> delay;
};

TEST_F (SyncedDelay, EchoLandsOnTheNoteValue)
{
    struct Case
    {
        double sampleRate, bpm;
        int note, feel;
        std::size_t frame;
        double level;
    };

    // At 120 bpm a beat is 22050 frames, which is note 2 with feel 0. The next note up halves
    // that, feel 1 takes two thirds and feel 2 one and a half. Note 4 with feel 2 is 5512.5 * 1.5
    // = 8268.75 frames, so frame 8269 gets 0.75 of the echo.
    for (const auto& c : { Case { 44100, 120, 2, 0, 22050, 1.0 }, Case { 44100, 120, 3, 1, 7350, 1.0 },
                           Case { 44100, 120, 4, 2, 8269, 0.75 }, Case { 44100, 100, 1, 2, 79380, 1.0 },
                           Case { 44100, 70, 0, 2, 220500, 1.0 }, // held at five seconds, the whole buffer
                           Case { 1234.5, 70, 0, 2, 6172, 1.0 } })
    {
        settle (c.sampleRate, c.bpm, c.note, c.feel);
        const auto response = impulseResponse (stepOf (delay), c.frame + 100);

        EXPECT_EQ (indexOfPeak (response), c.frame);
        EXPECT_NEAR (response[c.frame], c.level, 1e-9);
        EXPECT_EQ (response[0] + response[1], 0.0) << "dry signal in the echo at " << c.frame;
    }
}

TEST_F (SyncedDelay, PreDelayShiftsOnlyTheFirstEcho)
{
    delay.setPreDelay (10.0);
    delay.setFeedback (0.5);
    settle (testRate, 120, 4, 0);

    const auto response = impulseResponse (stepOf (delay), 20000);

    // The 10 ms are 480 frames and lie outside the feedback loop, so they count once: the second
    // echo is due at 12480, not at 12960.
    EXPECT_NEAR (response[480 + 6000], 1.0, 1e-9);
    EXPECT_NEAR (response[480 + 12000], 0.5, 1e-9);
    EXPECT_NEAR (response[480 + 18000], 0.25, 1e-9);
}

TEST_F (SyncedDelay, AnIndexOutOfRangeIsSilent)
{
    for (const auto& [note, feel] : { std::pair { 5, 0 }, { -1, 0 }, { 2, 3 } })
    {
        settle (1000, 120, note, feel);
        // Six seconds at 1000 Hz, longer than the five-second limit, so an echo of a permitted
        // length would have arrived by the last frame.
        EXPECT_EQ (feed (stepOf (delay), { 1.0, 1.0 }, 6000).left, 0.0);
    }
}

TEST (SyncedStereo, EchoesChangeSidesOnlyWithCrossFeedback)
{
    for (const auto cross : { false, true })
    {
        Delay::DelaySyncedStereo2<5000> delay;
        delay.crossFeedback = cross;
        delay.unit.feedback = 0.5;
        delay.init (1000.0);

        feed (stepOf (delay), {}, 1000);
        feed (stepOf (delay), { 1.0, 0.0 }, 1);
        // The last of these frames comes 1000 after the impulse, which is two passes of 500 frames
        // with the feedback of 0.5 applied once.
        const auto secondEcho = feed (stepOf (delay), {}, 1000);

        EXPECT_EQ (secondEcho.left, cross ? 0.0 : 0.5);
        EXPECT_EQ (secondEcho.right, cross ? 0.5 : 0.0);
    }
}

TEST (Vibrato, DelayFollowsTheSineOverManyTurns)
{
    Vibrato<0, 15> voice;
    voice.depth = 1.0;
    voice.init (testRate);
    voice.setRate (7.0);

    // A ramp comes out lower by exactly the delay.
    for (std::size_t i = 0; i < 100000; ++i)
    {
        auto sample = (double) i;
        voice.process (sample);

        // The delay swings between 0 and 720 samples. Up to frame 720 it could still reach back
        // before the start of the ramp.
        if (i > 720)
        {
            ASSERT_NEAR ((double) i - sample, 360.0 * (1.0 + std::sin (phaseAt (7.0, i))), 1e-7) << i;
        }
    }
}

TEST (WowAndFlutter, AreTransparentAtZeroAndKeepMonoMono)
{
    const auto check = [] (auto modulator)
    {
        modulator.depthScale = 0.15;
        modulator.init (testRate);
        Noise noise;
        int numChanged = 0;

        for (int i = 0; i < 2000; ++i)
        {
            modulator.amount = i < 1000 ? 0.0 : 1.0;

            const double input = noise.next();
            Stereo frame { input, input };
            modulator.process (frame);

            ASSERT_EQ (frame.left, frame.right);
            numChanged += frame.left != input;
        }

        // The 1000 samples at amount zero pass bit for bit, and the 1000 at full amount all
        // differ, from the first one on.
        EXPECT_EQ (numChanged, 1000);
    };

    check (Wow());
    check (Flutter());
}
