#pragma once

#include "tools/host/PluginHost.h"

/** Both write a stereo 32-bit float WAV file that goes on until the echoes have died away, for a minute at most.
    An existing output file is replaced only by a complete render. They throw HostError.
*/
void renderFile (PluginHost&, const juce::File& input, const juce::File& output);
void renderDemoLoop (PluginHost&, const juce::File& output);
