#pragma once

#include <cstdint>

/** White noise that is the same on every platform. */
class Noise
{
public:
    explicit Noise (double peakLevel = 0.5) : level (peakLevel) {}

    float next()
    {
        state = state * 1664525u + 1013904223u;
        return (float) (level * (state / 2147483648.0 - 1.0));
    }

private:
    double level;
    std::uint32_t state = 1;
};
