#pragma once

namespace AudioDev
{

/** A left and a right sample that take the same way through a block, so one set of positions and
    coefficients serves both. Blocks with a `Sample` argument accept this or a plain double.
*/
struct alignas (16) Stereo
{
    double left = 0.0, right = 0.0;

    friend Stereo operator+ (Stereo a, Stereo b) noexcept { return { a.left + b.left, a.right + b.right }; }
    friend Stereo operator- (Stereo a, Stereo b) noexcept { return { a.left - b.left, a.right - b.right }; }
    friend Stereo operator* (double gain, Stereo a) noexcept { return { gain * a.left, gain * a.right }; }

    double mean() const noexcept { return (left + right) * 0.5; }
};

} // namespace AudioDev
