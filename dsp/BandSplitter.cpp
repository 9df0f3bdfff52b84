#include "dsp/BandSplitter.h"

#include <algorithm>

namespace AudioDev
{
namespace
{
/** As a share of the sample rate. At one half and beyond, the filters are unstable. */
constexpr double highestFrequency = 0.49;
} // namespace

BandSplitter::BandSplitter()
{
    for (std::size_t i = 0; i < frequenciesHz.size(); ++i)
    {
        highPass[i].kind = FilterIIR::FilterLWRStaticStereo::Kind::highPass;

        // One and two thirds of the way from 20 Hz to 20 kHz, in octaves.
        setFrequency (20.0 * std::exp2 ((double) (i + 1) * std::log2 (1000.0) / 3.0), i);
    }
}

void BandSplitter::init (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    allpass.reset();

    for (std::size_t i = 0; i < frequenciesHz.size(); ++i)
    {
        lowPass[i].reset();
        highPass[i].reset();
        setFrequency (frequenciesHz[i], i);
    }
}

void BandSplitter::setFrequency (double frequencyHz, std::size_t index) noexcept
{
    frequenciesHz[index] = frequencyHz;
    const auto stableHz = std::min (frequencyHz, highestFrequency * sampleRate);

    for (auto* filter : { &lowPass[index], &highPass[index] })
    {
        filter->sampleRate = sampleRate;
        filter->frequencyHz = stableHz;
        filter->update();
    }

    if (index == 1)
        allpass.coefficients = FilterIIR::firstOrderAllpass (stableHz, sampleRate);
}

} // namespace AudioDev
