#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <numbers>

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
        for (std::size_t span = 1; span < size; span *= 2)
        {
            for (std::size_t j = 0; j < span; ++j)
            {
                cosines[span + j] = std::cos (std::numbers::pi * (double) j / (double) span);
                sines[span + j] = std::sin (std::numbers::pi * (double) j / (double) span);
            }
        }

        for (std::size_t i = 0; i < half; ++i)
            bitReversed[i] = bitReversed[i / 2] / 2 + (i % 2) * (half / 2);
    }

    /** Takes the samples from re, and leaves all `size` bins in re and im. What im held is ignored. */
    void process (double* re, double* im) const noexcept
    {
        packAndReorder (re, im);
        transformPackedPoints (re, im);
        separateEvenAndOdd (re, im);
        combine<half, size> (re, im);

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
        // The real parts wait in the upper half of im, until all samples have been read.
        for (std::size_t i = 0; i < half; ++i)
        {
            im[half + i] = re[2 * bitReversed[i]];
            im[i] = re[2 * bitReversed[i] + 1];
        }

        std::copy_n (im + half, half, re);
    }

    template <std::size_t span = 1>
    void transformPackedPoints (double* re, double* im) const noexcept
    {
        combine<span, half> (re, im);

        if constexpr (2 * span < half)
            transformPackedPoints<2 * span> (re, im);
    }

    /** One radix-2 stage: joins neighbouring transforms of `span` points each.
        Fixed sizes let the compiler unroll the short stages and vectorise the long ones.
    */
    template <std::size_t span, std::size_t numPoints>
    void combine (double* __restrict re, double* __restrict im) const noexcept
    {
        for (std::size_t group = 0; group < numPoints; group += 2 * span)
        {
            for (std::size_t j = 0; j < span; ++j)
            {
                const auto a = group + j, b = a + span;
                const auto cosine = cosines[span + j], sine = sines[span + j];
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

    /** The stage of each span finds its factors side by side, from that index on. */
    std::array<double, size> cosines {}, sines {};
    std::array<std::size_t, half> bitReversed {};
};

} // namespace AudioDev::FFT
