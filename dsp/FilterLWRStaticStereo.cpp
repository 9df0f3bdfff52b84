/*
 * Turns a crossover's kind, order and frequency into coefficients for sections run in series. The
 * update method picks a table row by order and fills one, two, four or eight sections. Changed
 * fields have no effect until it runs.
 */
#include "dsp/FilterLWRStaticStereo.h"

namespace AudioDev::FilterIIR
{
namespace
{
/** Twice the quality factor of each pair of sections, by order: a Butterworth filter, run twice. */
constexpr std::array<std::array<double, 4>, 4> twiceQByOrder { {
    { 1.0 },
    { 1.4142135623730951 },
    { 1.0823922002924056, 2.613125929753243 },
    { 1.019591158208321, 1.2026897738701217, 1.7999524462730052, 5.125830895485346 },
} };

BiquadCoefficients crossoverSection (bool isLowPass, double w0, double twiceQ)
{
    const auto alpha = std::sin (w0) / twiceQ;
    const auto beta = (1.0 - alpha) * 0.5 / (1.0 + alpha);
    // Equals 1 / (1 + alpha), which normalises the section's leading denominator coefficient to 1.
    const auto gamma = beta + 0.5;
    const auto gammaCos = gamma * std::cos (w0);
    const auto e = isLowPass ? gamma - gammaCos : gamma + gammaCos;

    return { e * 0.5, isLowPass ? e : -e, e * 0.5, -2.0 * gammaCos, 2.0 * beta };
}
} // namespace

BiquadCoefficients firstOrderAllpass (double frequencyHz, double sampleRate)
{
    const auto t = std::tan (frequencyHz * Utility::pi / sampleRate);
    // At a quarter of the sample rate t is 1 and g is 0, leaving a plain one-sample delay.
    const auto g = (t - 1.0) / (t + 1.0);

    return { g, 1.0, 0.0, g, 0.0 };
}

void FilterLWRStaticStereo::update() noexcept
{
    // The cast turns a negative order into a huge one, so one comparison rejects both ends.
    if ((std::size_t) order >= twiceQByOrder.size())
        return;

    const auto& twiceQ = twiceQByOrder[(std::size_t) order];
    const auto w0 = frequencyHz * Utility::twoPi / sampleRate;
    numSections = std::size_t { 1 } << order;

    // Order 2 reads entries 0, 0, 1, 1.
    for (std::size_t i = 0; i < numSections; ++i)
        sections[i].coefficients = kind == Kind::allpass ? firstOrderAllpass (frequencyHz, sampleRate)
                                                         : crossoverSection (kind == Kind::lowPass, w0, twiceQ[i / 2]);
}

void FilterLWRStaticStereo::reset() noexcept
{
    for (auto& section : sections)
        section.reset();
}

} // namespace AudioDev::FilterIIR
