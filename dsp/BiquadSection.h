#pragma once

#include "dsp/Utility.h"

namespace AudioDev::FilterIIR
{

/** Normalised, so that a0 is 1. */
struct BiquadCoefficients
{
    double b0 = 0.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
};

/** A second-order filter in direct form I. New coefficients take effect without disturbing its state. */
template <typename Sample = double>
class BiquadSection
{
public:
    void reset() noexcept { x1 = x2 = y1 = y2 = {}; }

    void process (Sample& sample) noexcept
    {
        const auto& [b0, b1, b2, a1, a2] = coefficients;
        const auto y = Utility::flushTiny (b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2);

        x2 = x1;
        x1 = sample;
        y2 = y1;
        y1 = y;
        sample = y;
    }

    BiquadCoefficients coefficients;

private:
    Sample x1 {}, x2 {}, y1 {}, y2 {};
};

} // namespace AudioDev::FilterIIR
