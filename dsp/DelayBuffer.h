#pragma once

#include <cstddef>
#include <vector>

namespace AudioDev::Delay
{

/** The circular store behind every delay line, read between samples by linear interpolation. */
template <typename Sample>
class DelayBuffer
{
public:
    /** Allocates, and forgets the history. Needs a length of at least one sample. */
    void init (int newLength)
    {
        samples = std::vector<Sample> ((std::size_t) newLength);
        length = newLength;
        writePosition = 0;
    }

    int getLength() const noexcept { return length; }

    /** The signal `whole + fraction` samples ago, at most a full length.

        @param current  stands for the sample of age 0, which has not been written yet
    */
    Sample read (int whole, double fraction, Sample current) const noexcept
    {
        auto position = writePosition - whole;

        if (position < 0)
            position += length;

        const auto older = at (position == 0 ? length - 1 : position - 1);
        const auto newer = whole == 0 ? current : at (position);
        return fraction * older + (1.0 - fraction) * newer;
    }

    void write (Sample sample) noexcept
    {
        samples[(std::size_t) writePosition] = sample;

        if (++writePosition == length)
            writePosition = 0;
    }

private:
    Sample at (int position) const noexcept { return samples[(std::size_t) position]; }

    std::vector<Sample> samples;
    int length = 0;
    int writePosition = 0;
};

} // namespace AudioDev::Delay
