#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Two bars in stereo with something for each band: a kick drum, plucked notes and a hi-hat. */
juce::AudioBuffer<float> synthesiseDemoLoop (double sampleRate, double bpm);
