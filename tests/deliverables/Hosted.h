/*
 * Supplies the tests with a fixture that loads a built plug-in, and with helpers that carry a
 * state from one instance to another. The map files ties each format's name to a path set at build
 * time; getFormats gives the names to the suite, and getFile turns a test's name back into its
 * path.
 */
#pragma once

#include "tools/host/PluginHost.h"

#include <gtest/gtest.h>

/** Runs each test on every plug-in file that this build makes. */
struct Hosted : testing::TestWithParam<std::string>
{
    static std::vector<std::string> getFormats()
    {
        std::vector<std::string> formats;

        for (const auto& [format, path] : files)
            formats.push_back (format);

        return formats;
    }

    static juce::File getFile() { return { files.at (GetParam()) }; }
    static bool isVst3() { return GetParam() == "VST3"; }

    static inline const std::map<std::string, const char*> files {
#ifdef QUORRIX_VST3_FILE
        { "VST3", QUORRIX_VST3_FILE },
#endif
#ifdef QUORRIX_VST_FILE
        { "VST2", QUORRIX_VST_FILE },
#endif
    };

    PluginHost host { getFile() };
    /* Refers into host, which must therefore be declared first. */
    juce::AudioPluginInstance& plugin = host.getPlugin();
};

inline juce::MemoryBlock saveState (juce::AudioProcessor& plugin)
{
    juce::MemoryBlock state;
    plugin.getStateInformation (state);
    return state;
}

inline void restoreState (juce::AudioProcessor& plugin, const juce::MemoryBlock& state)
{
    plugin.setStateInformation (state.getData(), (int) state.getSize());
}
