#pragma once

#include "dsp/BiquadSection.h"

namespace AudioDev::FilterIIR
{

/** Any other number gives a band-pass whose peak gain is its quality factor. */
enum BiquadType
{
    peaking,
    lowShelf,
    highShelf,
    lowPass,
    highPass,
    bandPass
};

/** The Audio EQ Cookbook's formulas.

    @param q  the reciprocal of the bandwidth in octaves; for the shelves 0.2 to 12 stands for 0.3 to 1.5
*/
BiquadCoefficients cookbookCoefficients (int type, double frequencyHz, double q, double gainDb, double sampleRate);

/** A biquad that designs itself from the cookbook. */
template <typename Sample = double>
struct BiquadRBJ : BiquadSection<Sample>
{
    void calcCoeffs (int type, double frequencyHz, double q, double gainDb, double sampleRate) noexcept
    {
        this->coefficients = cookbookCoefficients (type, frequencyHz, q, gainDb, sampleRate);
    }
};

} // namespace AudioDev::FilterIIR
