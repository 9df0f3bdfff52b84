#pragma once

#include "processor/EngineRoutes.h"

/** The object that the host talks to: one stereo bus each way by default, any layout accepted, no MIDI. */
class TemplateEffectAudioProcessor final : public juce::AudioProcessor, private ParameterManager::CallbackListener
{
public:
    static constexpr auto displayName = "Quorrix ZK";

    TemplateEffectAudioProcessor();

    void prepareToPlay (double sampleRate, int maximumBlockSize) override;
    void releaseResources() override {}

    /** Two channels are left and right. Of any other number the first is processed and the rest pass. */
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    /** Any thread. A block that is not a state of this plug-in changes nothing. */
    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** A property that is saved and restored with the state; void when there is none. Not for the audio thread. */
    juce::var getStateProperty (const juce::Identifier& name);
    void setStateProperty (const juce::Identifier& name, const juce::var& value);

    /** Defined in editor/, which keeps the includes pointing one way. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    const juce::String getName() const override { return displayName; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    AudioDevEffect effect;
    ParameterManager parameterManager { *this, this };
    const ParameterSet parameterSet;

private:
    void onParameterChanged (const juce::String& parameterID) override;
    void followHostTempo();
    void fillGapsWithCurrentValues (juce::ValueTree& state) const;

    const EngineRoutes routes = makeEngineRoutes (parameterSet, effect);

    /** Guards presetName and the root of the parameter tree. The audio thread never takes it. */
    juce::CriticalSection stateLock;
    juce::String presetName { "Default" };
    const juce::String stateTag { "Quorrix_Lite_1" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TemplateEffectAudioProcessor)
};
