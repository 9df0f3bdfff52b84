/*
 * Measures the filters by recording an impulse response and transforming it at single frequencies,
 * which gives gain and phase without looking at coefficients. Biquads are checked at zero, at
 * their own frequency and at Nyquist. Crossovers are checked for the property the band splitter
 * relies on: that their outputs add up to a flat response.
 */
#include "dsp/BandSplitter.h"
#include "dsp/FilterCascadedRBJStereo.h"
#include "tests/support/Measure.h"

#include <gtest/gtest.h>

using namespace AudioDev;
using namespace AudioDev::FilterIIR;

namespace
{
constexpr std::size_t responseLength = 8192;
// The highest probe stays below 16000 Hz, the Nyquist frequency of the 32000 Hz case further down.
constexpr std::array probeFrequencies { 0.0, 50.0, 200.0, 1000.0, 4000.0, 15000.0 };

double gainAt (const std::vector<double>& response, double hertz) { return std::abs (transformAt (response, hertz)); }

std::vector<double> crossoverResponse (FilterLWRStaticStereo::Kind kind, int order)
{
    FilterLWRStaticStereo filter;
    filter.sampleRate = testRate;
    filter.kind = kind;
    filter.order = order;
    // Called after the fields are set, so that the filter is computed from them. The crossover
    // frequency is left at its default, which the tests take to be 1000 Hz.
    filter.update();
    return impulseResponse (stepOf (filter), responseLength);
}
} // namespace

TEST (BiquadRBJ, EachTypeHasItsGainAtTheEndsAndAtItsFrequency)
{
    struct Case
    {
        int type;
        double q, atZero, atFrequency, atNyquist;
    };

    const auto boost = std::pow (10.0, 12.0 / 20.0);
    // A q of 0.5 stands for a bandwidth of two octaves. The usual formula sqrt (2^n) / (2^n - 1)
    // with n = 2 gives 2/3, which is also the gain of a low or high pass at its frequency.
    const auto twoOctaveQ = 2.0 / 3.0;

    // A shelf reaches half its decibels at its frequency, whether q is 0.2 or 12. Unknown types
    // such as 7 and -1 act as a band pass that peaks at 2/3 instead of 1.
    for (const auto& c : { Case { peaking, 0.5, 1, boost, 1 }, Case { lowShelf, 0.2, boost, std::sqrt (boost), 1 },
                           Case { highShelf, 12, 1, std::sqrt (boost), boost }, Case { lowPass, 0.5, 1, twoOctaveQ, 0 },
                           Case { highPass, 0.5, 0, twoOctaveQ, 1 }, Case { bandPass, 0.5, 0, 1, 0 },
                           Case { 7, 0.5, 0, twoOctaveQ, 0 }, Case { -1, 0.5, 0, twoOctaveQ, 0 } })
    {
        BiquadRBJ<Stereo> filter;
        filter.calcCoeffs (c.type, 1000.0, c.q, 12.0, testRate);
        const auto response = impulseResponse (stepOf (filter), responseLength);

        EXPECT_NEAR (gainAt (response, 0.0), c.atZero, 1e-6) << "type " << c.type;
        EXPECT_NEAR (gainAt (response, 1000.0), c.atFrequency, 1e-6) << "type " << c.type;
        EXPECT_NEAR (gainAt (response, testRate / 2), c.atNyquist, 1e-6) << "type " << c.type;
    }
}

TEST (BiquadRBJ, TailsNeverTurnDenormal)
{
    BiquadRBJ<Stereo> filter;
    filter.calcCoeffs (lowPass, 10000.0, 0.5, 0.0, testRate);

    // The bound is just under the smallest normal double. A decaying tail has to jump from there
    // to exactly zero, since denormal numbers can slow the processor badly.
    for (const auto sample : impulseResponse (stepOf (filter), responseLength))
        ASSERT_TRUE (sample == 0.0 || std::abs (sample) >= 2.22507e-308);
}

TEST (CutFilter, StagesFollowTheFrequencyAndInitClearsThem)
{
    FilterCascadedRBJStereo cut (highPass);
    const auto throughAllStages = [&] (Stereo& frame)
    {
        for (auto& stage : cut.stages)
            stage.process (frame);
    };

    cut.setFrequency (500.0);
    // Leaves a signal in the stages. If init() kept it, the response measured below would contain
    // its tail.
    feed (throughAllStages, { 1.0, 1.0 }, 3);
    cut.init (testRate);

    const auto response = impulseResponse (throughAllStages, responseLength);
    // Four stages, each with a gain of 2/3 at the cutoff, give about 0.198.
    EXPECT_NEAR (gainAt (response, 500.0), std::pow (2.0 / 3.0, 4), 1e-6);
    EXPECT_NEAR (gainAt (response, 0.0), 0.0, 1e-6);
}

TEST (LinkwitzRiley, EveryOrderMeetsAtHalfGainAndSumsFlat)
{
    for (int order = 0; order < 4; ++order)
    {
        const auto low = crossoverResponse (FilterLWRStaticStereo::Kind::lowPass, order);
        const auto high = crossoverResponse (FilterLWRStaticStereo::Kind::highPass, order);
        // The two halves of order 0 are in opposite phase at the crossover and would cancel there,
        // so one of them is inverted.
        const auto polarity = order == 0 ? -1.0 : 1.0;

        EXPECT_NEAR (gainAt (low, 1000.0), 0.5, 1e-6);
        // The slope is 12, 24, 48 and 96 dB per octave. So near the crossover it is not yet at its
        // full steepness: order 0 gives about 0.059 / 0.2, or -10.6 dB, which the tolerance allows
        // for.
        EXPECT_NEAR (toDb (gainAt (high, 250.0) / gainAt (high, 500.0)), -6.0 * (2 << order), 1.5) << order;

        for (const auto hertz : probeFrequencies)
            EXPECT_NEAR (std::abs (transformAt (low, hertz) + polarity * transformAt (high, hertz)), 1.0, 1e-6);
    }
}

TEST (LinkwitzRiley, AllpassTurnsAQuarterAtItsFrequency)
{
    const auto response = crossoverResponse (FilterLWRStaticStereo::Kind::allpass, 0);

    // A quarter turn at its frequency marks a first-order allpass; a second-order one would turn
    // by half.
    EXPECT_NEAR (std::arg (transformAt (response, 1000.0)), -std::numbers::pi / 2, 1e-6);

    for (const auto hertz : probeFrequencies)
        EXPECT_NEAR (gainAt (response, hertz), 1.0, 1e-6);
}

TEST (BandSplitter, BandsSumFlatEvenWithACrossoverBeyondNyquist)
{
    // At 32000 Hz the upper crossover of 18000 Hz lies beyond Nyquist. The sum must stay flat in
    // magnitude, though its phase may turn.
    for (const auto& [sampleRate, upperHz] : { std::pair { testRate, 4000.0 }, { 32000.0, 18000.0 } })
    {
        BandSplitter splitter;
        splitter.setFrequency (upperHz, 1);
        splitter.init (sampleRate);

        const auto sum = impulseResponse (
            [&] (Stereo& frame)
            {
                const auto [low, mid, high] = splitter.process (frame);
                frame = low + mid + high;
            },
            responseLength);

        for (const auto hertz : probeFrequencies)
            EXPECT_NEAR (std::abs (transformAt (sum, hertz, sampleRate)), 1.0, 1e-6) << hertz << " at " << sampleRate;
    }
}

TEST (BandSplitter, AHigherRateGetsTheStoredFrequencyBack)
{
    BandSplitter splitter;
    splitter.init (32000.0);
    splitter.setFrequency (18000.0, 1);
    splitter.init (testRate);

    const auto high = impulseResponse ([&] (Stereo& frame) { frame = splitter.process (frame)[2]; }, responseLength);
    // Half gain marks the crossover point. Had the limit of the lower rate replaced the stored
    // frequency, the gain at 18000 Hz would be well above a half.
    EXPECT_NEAR (gainAt (high, 18000.0), 0.5, 1e-3);
}
