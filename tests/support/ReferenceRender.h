/*
 * Reads a recorded render from a text file, repeats it with a host and compares the samples. The
 * constructor fills two maps ordered by frame: the parameter changes, which cut the render into
 * parts, and the expected stereo samples, the last of which sets its length.
 */
#pragma once

#include "tests/support/Audio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

/** One of the files in tests/fixtures, which explains their format. */
struct ReferenceRender
{
    explicit ReferenceRender (const std::string& name)
    {
        std::ifstream file (QUORRIX_FIXTURES "/" + name + ".txt");
        int at = 0;

        for (std::string word; file >> word;)
        {
            if (word == "rate")
                file >> sampleRate;
            else if (word == "level")
                file >> level;
            else if (word == "at")
                file >> at;
            else if (int frame = 0; word == "frame" && file >> frame)
                file >> expected[frame][0] >> expected[frame][1];
            else if (word == "tempo" || file >> word)
                file >> changes[at][word];
        }
    }

    /** With a DirectHost or a PluginHost. */
    Buffer render (auto& host) const
    {
        const auto length = expected.rbegin()->first + 1;
        auto audio = makeNoise (length, 2, level);

        /* Silences every second stretch of 12000 frames. With a length of 40000 these are 12000 to
           23999 and 36000 to 39999. */
        for (int gap = 12000; gap < length; gap += 24000)
            audio.clear (gap, std::min (12000, length - gap));

        for (auto next = changes.begin(); next != changes.end();)
        {
            const auto& [start, values] = *next++;
            const auto end = next != changes.end() ? next->first : length;

            for (const auto& [id, value] : values)
                id == "tempo" ? void (host.tempo = value) : host.setRawValue (id, (float) value);

            /* Preparing comes after the values of frame 0 are set, and happens only there, so a
               file needs a change at frame 0. */
            if (start == 0)
                host.prepare (sampleRate);

            /* Refers to the samples of audio, so the host processes them in place. */
            Buffer part (audio.getArrayOfWritePointers(), 2, start, end - start);
            host.process (part);
        }

        return audio;
    }

    void check (auto& host) const
    {
        /* Also stops a file that couldn't be opened: render needs at least one expected frame. */
        ASSERT_GE (expected.size(), 48u);
        const auto audio = render (host);

        for (const auto& [frame, samples] : expected)
            for (const auto channel : { 0, 1 })
                ASSERT_NEAR (audio.getSample (channel, frame), samples[(std::size_t) channel], 1e-6)
                    << "frame " << frame;
    }

    double sampleRate = 0.0, level = 0.0;
    std::map<int, std::map<std::string, double>> changes;
    std::map<int, std::array<double, 2>> expected;
};
