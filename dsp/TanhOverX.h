#pragma once

namespace AudioDev
{

/** tanh (x) / x for x of 0 or more, with one division. The relative error stays below 1.1e-9. */
inline double tanhOverX (double x) noexcept
{
    // From here on tanh is 1 to ten digits.
    if (x > 12.0)
        return 1.0 / x;

    // For a = x / 4, tanh (a) / a is p / q: Lambert's continued fraction, cut off after five terms.
    const auto a2 = x * x * (1.0 / 16.0);
    const auto p = 945.0 + a2 * (105.0 + a2);
    const auto q = 945.0 + a2 * (420.0 + a2 * 15.0);

    // Twice tanh (2a) = 2 tanh (a) / (1 + tanh (a)^2), keeping numerator and denominator apart.
    const auto p2 = p * q;
    const auto q2 = q * q + a2 * (p * p);
    return p2 * q2 / (q2 * q2 + 4.0 * a2 * (p2 * p2));
}

} // namespace AudioDev
