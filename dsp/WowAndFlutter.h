#pragma once

#include "dsp/SmootherGeneric.h"
#include "dsp/Vibrato.h"

#include <array>
#include <tuple>

/** Three stereo vibrato voices in series, each at its own rate, with one smoothed depth. */
template <int range1Ms, int range2Ms, int range3Ms>
class VibratoChain
{
public:
    explicit VibratoChain (std::array<double, 3> ratesHz) : baseRatesHz (ratesHz) { setRateScale (1.0); }

    /** Clears the lines; the LFOs keep their phases. */
    void init (double sampleRate)
    {
        depthSmoother.init (sampleRate);
        forEachVoice ([=] (auto& voice) { voice.init (sampleRate); });
    }

    /** Runs every voice at this multiple of its base rate. */
    void setRateScale (double scale) noexcept
    {
        auto baseRateHz = baseRatesHz.begin();
        forEachVoice ([&] (auto& voice) { voice.setRate (scale * *baseRateHz++); });
    }

    void process (AudioDev::Stereo& frame) noexcept
    {
        const auto depth = depthSmoother.getNextValue (depthScale * amount * 100.0) / 100.0;

        forEachVoice (
            [&] (auto& voice)
            {
                voice.depth = depth;
                voice.process (frame);
            });
    }

    /** The voices' depth is the product of these two, each from 0 to 1. */
    double depthScale = 0.0, amount = 0.0;

private:
    template <int rangeMs>
    using Voice = Vibrato<0, rangeMs, AudioDev::Stereo>;

    void forEachVoice (auto&& action)
    {
        std::apply ([&] (auto&... voice) { (action (voice), ...); }, voices);
    }

    std::tuple<Voice<range1Ms>, Voice<range2Ms>, Voice<range3Ms>> voices;
    AudioDev::Smoothing::SmootherGeneric<double> depthSmoother { 50.0 };
    std::array<double, 3> baseRatesHz;
};

/** The slow drift of a tape machine. */
struct Wow : VibratoChain<15, 20, 27>
{
    Wow() : VibratoChain ({ 0.235, 0.365, 0.545 }) {}
};

/** Its fast tremble. */
struct Flutter : VibratoChain<2, 2, 2>
{
    Flutter() : VibratoChain ({ 2.4111, 3.7449, 5.5917 }) {}
};
