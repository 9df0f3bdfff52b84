#pragma once

#include "tools/host/PluginHost.h"

#include <juce_audio_devices/juce_audio_devices.h>

/** Runs the demo loop through a plug-in in real time, for as long as it exists. */
class LoopPlayer final : private juce::AudioSource, private juce::HighResolutionTimer
{
public:
    enum class Output
    {
        defaultDevice, ///< or nowhere, if there is none
        nowhere
    };

    LoopPlayer (PluginHost&, Output);
    ~LoopPlayer() override;

private:
    void prepareToPlay (int, double sampleRate) override;
    void releaseResources() override {}
    void getNextAudioBlock (const juce::AudioSourceChannelInfo&) override;
    void hiResTimerCallback() override;

    static constexpr int timerIntervalMs = 10, timerSampleRate = 48000;

    PluginHost& host;
    juce::AudioBuffer<float> loop, unheardBlock { 2, timerSampleRate / 1000 * timerIntervalMs };
    int loopPosition = 0;
    juce::AudioSourcePlayer player;
    std::optional<juce::AudioDeviceManager> devices;
};
