#pragma once

#include "dsp/Stereo.h"

#include <algorithm>
#include <complex>
#include <numbers>
#include <vector>

constexpr double testRate = 48000.0;

inline double toDb (double gain) { return 20.0 * std::log10 (gain); }

inline double phaseAt (double frequencyHz, std::size_t frame, double sampleRate = testRate)
{
    return 2.0 * std::numbers::pi * frequencyHz * (double) frame / sampleRate;
}

/** The left output of a block, called as step (frame), for an impulse on the left. */
std::vector<double> impulseResponse (auto&& step, std::size_t length)
{
    std::vector<double> response;

    for (std::size_t i = 0; i < length; ++i)
    {
        AudioDev::Stereo frame { i == 0 ? 1.0 : 0.0, 0.0 };
        step (frame);
        response.push_back (frame.left);
    }

    return response;
}

/** One point of a signal's Fourier transform, summed directly. */
inline std::complex<double> transformAt (const std::vector<double>& signal, double hertz, double sampleRate = testRate)
{
    std::complex<double> sum;

    for (std::size_t i = 0; i < signal.size(); ++i)
        sum += signal[i] * std::polar (1.0, -phaseAt (hertz, i, sampleRate));

    return sum;
}

/** Feeds a block the same frame again and again, and returns its last output. */
AudioDev::Stereo feed (auto&& step, AudioDev::Stereo input, int numFrames)
{
    AudioDev::Stereo frame;

    for (int i = 0; i < numFrames; ++i)
        step (frame = input);

    return frame;
}

/** A block's process operation as such a step. */
auto stepOf (auto& block)
{
    return [&block] (AudioDev::Stereo& frame) { block.process (frame); };
}

inline std::size_t indexOfPeak (const std::vector<double>& signal)
{
    const auto isQuieter = [] (double a, double b) { return std::abs (a) < std::abs (b); };
    return (std::size_t) (std::max_element (signal.begin(), signal.end(), isQuieter) - signal.begin());
}
