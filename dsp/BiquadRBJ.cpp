/*
 * Designs biquads: a type, frequency, q and gain become five coefficients ready for BiquadSection.
 * The types other than the shelves work from one alpha derived from q, while a shelf first maps q
 * to a range of its own. Both paths end by dividing by a0.
 */
#include "dsp/BiquadRBJ.h"

namespace AudioDev::FilterIIR
{
namespace
{
/** ln (2) / 2, in single precision on purpose: it is part of the sound. */
constexpr double halfLn2 = 0.3465735912322998;

// At q = 1, one octave, sinh (0.3466) is about 0.3536, which gives a quality of about 1.414.
double qualityFactor (double q) { return 1.0 / (2.0 * std::sinh (halfLn2 / q)); }

BiquadCoefficients normalised (double b0, double b1, double b2, double a0, double a1, double a2)
{
    return { b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0 };
}

/** A high shelf is a low shelf mirrored about a quarter of the sample rate: side is 1 for low, -1 for high. */
BiquadCoefficients shelf (double side, double w0, double q, double A)
{
    const auto bandwidth = 1.0 / qualityFactor ((q - 0.2) / 11.8 * 1.2 + 0.3);
    const auto slope = 1.0 / ((bandwidth * bandwidth - 2.0) / (A + 1.0 / A) + 1.0);
    // Undoes the slope step above: the last root comes back to bandwidth, so K is sqrt (A) * sin
    // (w0) * bandwidth up to rounding.
    const auto K = 2.0 * std::sqrt (A) * (std::sin (w0) * 0.5 * std::sqrt ((1.0 / slope - 1.0) * (A + 1.0 / A) + 2.0));
    const auto cs = side * std::cos (w0);

    return normalised (A * ((A + 1.0) - (A - 1.0) * cs + K), side * 2.0 * A * ((A - 1.0) - (A + 1.0) * cs),
                       A * ((A + 1.0) - (A - 1.0) * cs - K), (A + 1.0) + (A - 1.0) * cs + K,
                       side * -2.0 * ((A - 1.0) + (A + 1.0) * cs), (A + 1.0) + (A - 1.0) * cs - K);
}
} // namespace

BiquadCoefficients cookbookCoefficients (int type, double frequencyHz, double q, double gainDb, double sampleRate)
{
    const auto w0 = frequencyHz * Utility::twoPi / sampleRate;
    const auto cs = std::cos (w0);
    // The square root of the linear gain, since numerator and denominator each contribute one
    // factor: peaking at 12 dB has A near 2 and a peak near 4.
    const auto A = std::pow (10.0, gainDb / 40.0);
    const auto quality = qualityFactor (q);
    const auto alpha = std::sin (w0) / (2.0 * quality);

    const auto overCommonPoles = [=] (double b0, double b1, double b2)
    { return normalised (b0, b1, b2, 1.0 + alpha, -2.0 * cs, 1.0 - alpha); };

    switch (type)
    {
        case peaking:
            return normalised (1.0 + alpha * A, -2.0 * cs, 1.0 - alpha * A, 1.0 + alpha / A, -2.0 * cs,
                               1.0 - alpha / A);
        case lowShelf: return shelf (1.0, w0, q, A);
        case highShelf: return shelf (-1.0, w0, q, A);
        case lowPass: return overCommonPoles ((1.0 - cs) / 2.0, 1.0 - cs, (1.0 - cs) / 2.0);
        case highPass: return overCommonPoles ((1.0 + cs) / 2.0, -(1.0 + cs), (1.0 + cs) / 2.0);
        case bandPass: return overCommonPoles (alpha, 0.0, -alpha);
        // Here quality * alpha is sin (w0) / 2 whatever q is, so q shapes only the poles.
        default: return overCommonPoles (quality * alpha, 0.0, -quality * alpha);
    }
}

} // namespace AudioDev::FilterIIR
