/*
 * Runs the processor inside the test itself: call prepare before process, and during a block the
 * processor can ask this object, its play head, for the tempo. The free functions build and read
 * state blocks made of a four-byte tag, a length and null-terminated text.
 */
#pragma once

#include "processor/TemplateEffectAudioProcessor.h"

/** The processor without a format wrapper around it, behind the same operations as PluginHost. */
struct DirectHost : private juce::AudioPlayHead
{
    DirectHost() { processor.setPlayHead (this); }

    void prepare (double sampleRate) { processor.prepareToPlay (sampleRate, 256); }
    void process (juce::AudioBuffer<float>& buffer) { processor.processBlock (buffer, noMidi); }

    void setRawValue (const juce::String& id, float value) { manager.setRawValue (id, value); }
    float getRawValue (const juce::String& id) const { return manager.getRawValue (id); }

    juce::MemoryBlock save()
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }

    void restore (const juce::MemoryBlock& block)
    {
        processor.setStateInformation (block.getData(), (int) block.getSize());
    }

    TemplateEffectAudioProcessor processor;
    /* Bound to a member of processor, which therefore has to be declared first. */
    ParameterManager& manager = processor.parameterManager;
    std::optional<double> tempo = 120.0;

private:
    juce::Optional<PositionInfo> getPosition() const override
    {
        /* Without a tempo the processor gets no position at all, not a position that lacks one. */
        if (! tempo)
            return {};

        PositionInfo position;
        position.setBpm (*tempo);
        return position;
    }

    juce::MidiBuffer noMidi;
};

/** Any bytes as the text of a state block. */
inline juce::MemoryBlock makeStateBlock (const std::string& text)
{
    juce::MemoryOutputStream block;
    block << "VC2!";
    block.writeInt ((int) text.size());
    block.write (text.c_str(), text.size() + 1);
    return block.getMemoryBlock();
}

/* Skips the tag and the length, 4 + 4 bytes, and reads up to the null that makeStateBlock writes. */
inline std::string textOf (const juce::MemoryBlock& stateBlock) { return stateBlock.begin() + 8; }
