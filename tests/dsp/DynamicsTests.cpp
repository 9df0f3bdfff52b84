/*
 * Checks the level-dependent processors against gains worked out in decibels. A constant signal or
 * key is held for a number of frames and the last output is read, so frame counts stand for times:
 * 4800 frames are 100 ms at the test rate. Each processor keeps its state from one call to the
 * next, which makes the successive calls within a test one continuous timeline.
 */
#include "dsp/BandBitcrush.h"
#include "dsp/BasicTubeStereoBas.h"
#include "dsp/DuckerStereo.h"
#include "dsp/PeakLimiter.h"
#include "tests/support/Measure.h"

#include <gtest/gtest.h>

using namespace AudioDev;
using namespace AudioDev::Utility;

TEST (AmplitudeConstants, StepDownBySixDecibels)
{
    auto expectedDb = 0.0;

    // The order of the list matters, since the expected level drops by 6 dB with each entry. The
    // tolerance rules out plain halving, which would be -6.02 dB.
    for (const auto gain : { AMP_6_DB, AMP_12_DB, AMP_18_DB, AMP_24_DB, AMP_30_DB, AMP_36_DB, AMP_42_DB, AMP_48_DB,
                             AMP_54_DB, AMP_60_DB, AMP_66_DB, AMP_72_DB, AMP_78_DB, AMP_84_DB, AMP_90_DB, AMP_96_DB })
        EXPECT_NEAR (toDb (gain), expectedDb -= 6.0, 1e-12);
}

TEST (Smoother, Covers99PercentInItsTimeAndThenLandsExactly)
{
    Smoothing::SmootherGeneric<double> smoother (50.0), instant (0.0);
    const auto step = [&] (Stereo& frame) { frame.left = smoother.getNextValue (1.0); };

    // 2205 samples are 50 ms at 44100 Hz, the rate in force when none is set. A purely exponential
    // approach would keep creeping, so the exact 1.0 further on shows that the value finally snaps
    // to its target.
    EXPECT_NEAR (feed (step, {}, 2205).left, 0.99, 1e-5);
    EXPECT_EQ (feed (step, {}, 20000).left, 1.0);
    EXPECT_EQ (instant.getNextValue (3.5), 3.5);
}

struct Ducker : testing::Test
{
    Ducker()
    {
        ducker.setThreshold (-20.0);
        ducker.setRatio (4.0);
        ducker.init (testRate);
        // Lets the ducker settle on a key far below the threshold, so that each test starts
        // without reduction.
        reductionAfter (20000, -200.0);
    }

    /** In dB, after this many frames with the key at this level. */
    double reductionAfter (int numFrames, double keyDb)
    {
        const auto key = std::pow (10.0, keyDb / 20.0);
        // The signal is a constant 1.0, so the output is the gain itself, and the sign is turned
        // to make a reduction positive.
        return -toDb (feed ([&] (Stereo& frame) { ducker.process (frame, key); }, { 1.0, 1.0 }, numFrames).right);
    }

    Compression::DuckerStereo ducker;
};

TEST_F (Ducker, ReducesByTheRatiosShareOfTheExcess)
{
    EXPECT_EQ (reductionAfter (100, -20.01), 0.0);
    // A ratio of 4 removes three quarters of the excess over -20 dB: 0.04 dB gives 0.03, and the
    // 12 dB of the next line give 9. There is no soft knee, as a key 0.01 dB under the threshold
    // changes nothing.
    EXPECT_NEAR (reductionAfter (100, -19.96), 0.03, 1e-9);
    EXPECT_NEAR (reductionAfter (100, -8.0), 9.0, 1e-9);

    ducker.setRatio (1.0);
    EXPECT_NEAR (reductionAfter (20000, 0.0), 0.0, 1e-9);
}

TEST_F (Ducker, AttacksThenHoldsThenReleases)
{
    ducker.setAttack (10.0);
    ducker.setHold (100.0);
    ducker.setRelease (50.0);

    const auto peakDb = reductionAfter (480, -8.0);
    // Attack and release cover 99 percent of the way in their time, counted in decibels: 8.91 dB
    // after 10 ms, and a hundredth of that left after 50 ms of release.
    EXPECT_NEAR (peakDb, 9.0 * 0.99, 1e-3);
    EXPECT_EQ (reductionAfter (4800, -200.0), peakDb);
    EXPECT_NEAR (reductionAfter (2400, -200.0), peakDb * 0.01, 1e-4);
}

TEST_F (Ducker, ANewRiseStartsTheHoldOver)
{
    ducker.setHold (100.0);

    reductionAfter (1, -8.0);
    reductionAfter (4000, -200.0);
    // This key asks for 6 dB, less than the 9 dB being held, yet it restarts the full 4800 frames
    // of hold because it rises above the quiet key before it.
    reductionAfter (1, -12.0);

    EXPECT_NEAR (reductionAfter (4799, -200.0), 9.0, 1e-9);
    EXPECT_EQ (reductionAfter (1, -200.0), 0.0);
}

TEST (DuckerHooks, ShapeTheKeyTheRangeAndTheSignal)
{
    struct Hooked final : Compression::DuckerStereo
    {
        void processDetectionSignal (double& left, double& right) override { left = right = 1000.0; }
        // The change is negative for a reduction, so the larger value is the milder one and -6 is
        // the deepest cut let through.
        void limitGainRange (double& changeDb) override { changeDb = std::max (changeDb, -6.0); }
        void applyLookahead (double& left, double& right) override { std::swap (left, right); }
    } ducker;

    ducker.setRatio (2.0);
    const auto output = feed ([&] (Stereo& frame) { ducker.process (frame, 0.0); }, { 1.0, 0.0 }, 5000);

    EXPECT_EQ (output.left, 0.0);
    EXPECT_NEAR (output.right, AMP_6_DB, 1e-12);
}

TEST (PeakLimiter, FadesInThenHoldsFullScaleAndRecovers)
{
    Compression::PeakLimiter limiter;
    limiter.init (testRate);

    EXPECT_GT (feed (stepOf (limiter), { 2.0, 2.0 }, 1).left, 1.9);
    EXPECT_EQ (feed (stepOf (limiter), { 0.5, 0.5 }, 100000).left, 0.5);

    const auto limited = feed (stepOf (limiter), { 5.0, -10.0 }, 1);
    // Both channels get the gain that the louder one needs, 0.1 here, in the very frame of the
    // peak.
    EXPECT_NEAR (limited.left, 0.5, 1e-12);
    EXPECT_NEAR (limited.right, -1.0, 1e-12);

    // The peak called for 20 dB of reduction, and after 100 ms one percent of it is left.
    EXPECT_NEAR (toDb (feed (stepOf (limiter), { 1.0, 1.0 }, 4800).left), -0.2, 1e-3);
}

TEST (Bitcrush, StepsAwayFromZeroOutsideItsDeadZone)
{
    BandBitcrush crusher;

    // The step is 1/256, and values move to the next step outwards even from an exact one: 0.5 is
    // step 128 and becomes 129/256. At 1e30 a step is too small to change a double, and the value
    // must survive unharmed.
    for (const auto& [input, output] :
         { std::pair { 0.003, 0.0 }, { 0.5, 0.50390625 }, { 0.503, 0.50390625 }, { 1e30, 1e30 } })
    {
        const auto crushed = feed (stepOf (crusher), { input, -input }, 1);
        EXPECT_DOUBLE_EQ (crushed.left, output);
        EXPECT_DOUBLE_EQ (crushed.right, -output);
    }

    crusher.setAmount (1.0);
    EXPECT_DOUBLE_EQ (feed (stepOf (crusher), { 0.01, 0.0 }, 1).left, std::sqrt (0.5));

    crusher.setAmount (0.0);
    EXPECT_EQ (feed (stepOf (crusher), { 0.003, 0.0 }, 1).left, 0.003);
}

TEST (Tube, FollowsItsCurveAndRemovesDc)
{
    BasicTubeStereoBas<48, -36, 4> tube;
    tube.init (testRate);

    EXPECT_EQ (feed (stepOf (tube), { 0.3, -0.7 }, 100).right, -0.7) << "untouched without drive";

    tube.drive = 100.0;

    for (auto level = 1e-6; level < 10.0; level *= 3.0)
    {
        // At half the sample rate the level is steady and the filter passes everything.
        auto sign = 1.0;
        // The sign flips before each frame, so after an even number of frames the last output is
        // positive, like the expected value.
        const auto alternate = [&] (Stereo& frame) { tube.process (frame = (sign = -sign) * frame); };

        const auto expected = std::tanh (level * std::pow (10.0, 48.0 / 20.0)) * AMP_36_DB;
        EXPECT_NEAR (feed (alternate, { level, level }, 48000).left / expected, 1.0, 2e-9) << level;
    }

    // A constant input must die away, and so must the opposite swing when the input then drops to
    // zero.
    EXPECT_NEAR (feed (stepOf (tube), { 0.5, 0.5 }, 48000).left, 0.0, 1e-9);
    EXPECT_NEAR (feed (stepOf (tube), {}, 48000).left, 0.0, 1e-9);
}
