#pragma once

#include "dsp/Stereo.h"

#include <cmath>
#include <numbers>

namespace AudioDev::Utility
{

/** Linear gains for -6 dB to -96 dB. */
constexpr double AMP_6_DB = 0.5011872336272722;
constexpr double AMP_12_DB = 0.251188643150958;
constexpr double AMP_18_DB = 0.12589254117941673;
constexpr double AMP_24_DB = 0.06309573444801933;
constexpr double AMP_30_DB = 0.03162277660168379;
constexpr double AMP_36_DB = 0.015848931924611134;
constexpr double AMP_42_DB = 0.007943282347242814;
constexpr double AMP_48_DB = 0.003981071705534973;
constexpr double AMP_54_DB = 0.001995262314968879;
constexpr double AMP_60_DB = 0.001;
constexpr double AMP_66_DB = 0.0005011872336272725;
constexpr double AMP_72_DB = 0.00025118864315095795;
constexpr double AMP_78_DB = 0.00012589254117941674;
constexpr double AMP_84_DB = 6.309573444801929e-05;
constexpr double AMP_90_DB = 3.1622776601683795e-05;
constexpr double AMP_96_DB = 1.584893192461114e-05;

/** The level reported for anything quieter than AMP_96_DB. */
constexpr double floorDb = -96.0;

/** What every block assumes until its first init. */
constexpr double defaultSampleRate = 44100.0;

/** Rounded to eleven decimals on purpose: LFO phases and filter coefficients are defined by these. */
constexpr double pi = 3.14159265359;
constexpr double twoPi = 6.28318530718;

/** ln (0.01): a glide has covered 99 % of a step when its time is up. */
constexpr double settleTo99Percent = -4.605;

/** The natural exponential and logarithm are much faster than those to base ten, and equal up to rounding. */
constexpr double nepersPerDecibel = std::numbers::ln10 / 20.0;

inline double decibelsToGain (double decibels) noexcept { return std::exp (decibels * nepersPerDecibel); }

inline double gainToDecibels (double gain) noexcept
{
    return gain < AMP_96_DB ? floorDb : std::log (gain) * (1.0 / nepersPerDecibel);
}

/** decibelsToGain for a value that often stays the same from one sample to the next. */
class CachedGain
{
public:
    double operator() (double newDecibels) noexcept
    {
        if (newDecibels != decibels)
            gain = decibelsToGain (decibels = newDecibels);

        return gain;
    }

private:
    double decibels = 0.0, gain = 1.0;
};

/** The share of the remaining distance that a one-pole glide covers in each step. A time of 0 jumps. */
inline double glideCoefficient (double timeMs, double stepsPerSecond, double settle = settleTo99Percent) noexcept
{
    if (timeMs == 0.0 || stepsPerSecond == 0.0)
        return 1.0;

    return 1.0 - std::exp (settle / (timeMs * 0.001 * stepsPerSecond));
}

/** Ends a decay before it turns into denormal numbers, which are slow unless the CPU flushes them. */
inline double flushTiny (double value) noexcept { return std::abs (value) < 2.22507e-308 ? 0.0 : value; }

inline Stereo flushTiny (Stereo value) noexcept { return { flushTiny (value.left), flushTiny (value.right) }; }

} // namespace AudioDev::Utility
