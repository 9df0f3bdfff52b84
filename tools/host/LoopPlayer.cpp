/*
 * Copies the loop into each block, wrapping at its end, and has the plug-in process the block in
 * place. The blocks are requested by the audio device or, without a stereo output, by a timer
 * whose result is dropped. On both paths prepareToPlay() builds the loop for the current rate
 * before the first block.
 */
#include "tools/host/LoopPlayer.h"

#include "tools/host/DemoLoop.h"

LoopPlayer::LoopPlayer (PluginHost& pluginHost, Output output) : host (pluginHost)
{
    if (output == Output::defaultDevice)
    {
        devices.emplace().initialiseWithDefaultDevices (0, 2);

        if (auto* device = devices->getCurrentAudioDevice();
            device != nullptr && device->getActiveOutputChannels().countNumberOfSetBits() == 2)
        {
            player.setSource (this);
            devices->addAudioCallback (&player);
            return;
        }
    }

    // Each tick handles 48000 / 1000 * 10 = 480 samples, which is 10 ms of sound.
    prepareToPlay (0, timerSampleRate);
    startTimer (timerIntervalMs);
}

LoopPlayer::~LoopPlayer()
{
    stopTimer();
    // Closing the device ends its callbacks before the player lets go of this source.
    devices.reset();
    player.setSource (nullptr);
}

void LoopPlayer::prepareToPlay (int, double sampleRate)
{
    loop = synthesiseDemoLoop (sampleRate, host.tempo.value_or (120.0));
    loopPosition = 0;
    host.prepare (sampleRate);
}

void LoopPlayer::getNextAudioBlock (const juce::AudioSourceChannelInfo& info)
{
    juce::AudioBuffer<float> block (info.buffer->getArrayOfWritePointers(), 2, info.startSample, info.numSamples);

    for (int i = 0; i < block.getNumSamples(); ++i, loopPosition = (loopPosition + 1) % loop.getNumSamples())
        for (const auto channel : { 0, 1 })
            block.setSample (channel, i, loop.getSample (channel, loopPosition));

    host.process (block);
}

void LoopPlayer::hiResTimerCallback() { getNextAudioBlock (juce::AudioSourceChannelInfo (unheardBlock)); }
