#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace AudioDev::FFT
{

/** The DFT of `size` real samples, by one complex FFT of half the size.

    @tparam scaled  multiplies by 2 / size, so that a sine of amplitude A reads A in its bin
*/
template <std::size_t size, bool scaled>
class FFTReal
{
public:
    static_assert (std::has_single_bit (size) && size >= 8);

    FFTReal()
    {
        for (std::size_t i = 0; i < half; ++i)
        {
            const auto angle = 2.0 * std::numbers::pi * (double) i / size;
            cosines[i] = std::cos (angle);
            sines[i] = std::sin (angle);
            bitReversed[i] = bitReversed[i / 2] / 2 + (i % 2) * (half / 2);
        }
    }

    /** Takes the samples from re, and leaves all `size` bins in re and im. What im held is ignored. */
    void process (double* re, double* im) const noexcept
    {
        packAndReorder (re, im);

        for (std::size_t span = 1; span < half; span *= 2)
            combine (re, im, span, half);

        separateEvenAndOdd (re, im);
        combine (re, im, half, size);

        if constexpr (scaled)
        {
            for (std::size_t i = 0; i < size; ++i)
            {
                re[i] *= 2.0 / size;
                im[i] *= 2.0 / size;
            }
        }
    }

private:
    static constexpr std::size_t half = size / 2;

    /** Even samples become the real parts and odd samples the imaginary parts of half as many points. */
    void packAndReorder (double* re, double* im) const noexcept
    {
        for (std::size_t i = 0; i < half; ++i)
        {
            im[i] = re[2 * i + 1];
            re[i] = re[2 * i];
        }

        for (std::size_t i = 0; i < half; ++i)
        {
            if (i < bitReversed[i])
            {
                std::swap (re[i], re[bitReversed[i]]);
                std::swap (im[i], im[bitReversed[i]]);
            }
        }
    }

    /** One radix-2 stage: joins neighbouring transforms of `span` points each. */
    void combine (double* re, double* im, std::size_t span, std::size_t numPoints) const noexcept
    {
        const auto stride = half / span;

        for (std::size_t group = 0; group < numPoints; group += 2 * span)
        {
            for (std::size_t j = 0; j < span; ++j)
            {
                const auto a = group + j, b = a + span;
                const auto cosine = cosines[j * stride], sine = sines[j * stride];
                const auto turnedRe = im[b] * sine + re[b] * cosine;
                const auto turnedIm = im[b] * cosine - re[b] * sine;

                re[b] = re[a] - turnedRe;
                im[b] = im[a] - turnedIm;
                re[a] += turnedRe;
                im[a] += turnedIm;
            }
        }
    }

    /** Leaves the even samples' spectrum in the lower half and the odd samples' in the upper half. */
    static void separateEvenAndOdd (double* re, double* im) noexcept
    {
        for (std::size_t j = 1; j < half / 2; ++j)
        {
            const auto k = half - j;

            re[half + j] = re[half + k] = (im[j] + im[k]) * 0.5;
            im[half + j] = (re[j] - re[k]) * -0.5;
            im[half + k] = -im[half + j];

            re[j] = re[k] = (re[j] + re[k]) * 0.5;
            im[j] = (im[j] - im[k]) * 0.5;
            im[k] = -im[j];
        }

        for (const auto j : { std::size_t { 0 }, half / 2 })
        {
            re[half + j] = im[j];
            im[half + j] = im[j] = 0.0;
        }
    }

    std::array<double, half> cosines {}, sines {};
    std::array<std::size_t, half> bitReversed {};
};

} // namespace AudioDev::FFT
