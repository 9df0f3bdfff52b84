#pragma once

#include "processor/ParameterSet.h"

#include <stdexcept>

/** A failure that the user can understand from one line. */
struct HostError : std::runtime_error
{
    explicit HostError (const juce::String& message) : runtime_error (message.toStdString()) {}
};

/** Loads a built plug-in file as any host would, in stereo, and gives it a tempo. Throws HostError. */
class PluginHost final : private juce::AudioPlayHead
{
public:
    static constexpr int blockSize = 256;

    explicit PluginHost (const juce::File& pluginFile);

    juce::AudioPluginInstance& getPlugin() noexcept { return *plugin; }

    void prepare (double sampleRate);

    /** A stereo buffer of any length, in place. */
    void process (juce::AudioBuffer<float>&);

    /** By parameter ID, in the parameter's own unit. */
    void setRawValue (const juce::String& parameterID, float rawValue);
    float getRawValue (const juce::String& parameterID) const;

    /** In beats per minute; without one the host reports no tempo. Not while another thread is processing. */
    std::optional<double> tempo = 120.0;

private:
    juce::Optional<PositionInfo> getPosition() const override;

    /** A host sees only positions and values from 0 to 1; IDs and ranges come from the product's own table. */
    std::pair<juce::AudioProcessorParameter&, const juce::NormalisableRange<float>&> find (const juce::String&) const;

    const ParameterSet parameterSet;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    juce::MidiBuffer noMidi;
};
