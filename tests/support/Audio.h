#pragma once

#include "tests/support/Noise.h"

#include <juce_audio_basics/juce_audio_basics.h>

using Buffer = juce::AudioBuffer<float>;

inline Buffer makeSilence (int numFrames, int numChannels = 2)
{
    Buffer buffer (numChannels, numFrames);

    // Not clear(), which flags the buffer in a way that writes through its parts would not undo.
    for (int channel = 0; channel < numChannels; ++channel)
        std::fill_n (buffer.getWritePointer (channel), numFrames, 0.0f);

    return buffer;
}

inline Buffer makeNoise (int numFrames, int numChannels = 2, double level = 0.5)
{
    Buffer buffer (numChannels, numFrames);
    Noise noise (level);

    for (int i = 0; i < numFrames; ++i)
        for (int channel = 0; channel < numChannels; ++channel)
            buffer.setSample (channel, i, noise.next());

    return buffer;
}

inline std::vector<float> samplesOf (const Buffer& buffer, int channel)
{
    return { buffer.getReadPointer (channel), buffer.getReadPointer (channel) + buffer.getNumSamples() };
}

namespace juce
{
inline bool operator== (const Buffer& a, const Buffer& b)
{
    return samplesOf (a, 0) == samplesOf (b, 0) && samplesOf (a, 1) == samplesOf (b, 1);
}
} // namespace juce

/** What comes out of a host for this input. */
Buffer play (auto& host, Buffer buffer)
{
    host.process (buffer);
    return buffer;
}
