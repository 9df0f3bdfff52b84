/*
 * Finds, loads and drives one plug-in. The constructor creates the first type that any format
 * finds in the file, sets it to stereo and becomes its play head; each failure throws, so a
 * finished object has a plug-in. prepare() has to come before process(), which cuts a buffer into
 * blocks no longer than prepare() announced. The parameter methods share find(), which pairs the
 * plug-in's parameter with its range.
 */
#include "tools/host/PluginHost.h"

PluginHost::PluginHost (const juce::File& pluginFile)
{
    juce::AudioPluginFormatManager formats;
    formats.addDefaultFormats();

    juce::OwnedArray<juce::PluginDescription> descriptions;

    for (auto* format : formats.getFormats())
        format->findAllTypesForFile (descriptions, pluginFile.getFullPathName());

    // This text stands if no format recognises the file.
    juce::String reason = "not a plug-in";

    if (! descriptions.isEmpty())
        plugin = formats.createPluginInstance (*descriptions[0], 48000.0, blockSize, reason);

    if (plugin == nullptr)
        throw HostError ("cannot load " + pluginFile.getFullPathName() + ": " + reason);

    // The VST 2.4 wrapper offers 64 channels each way, since the plug-in accepts any layout.
    const auto stereo = juce::AudioChannelSet::stereo();

    if (! plugin->setBusesLayout ({ { stereo }, { stereo } }))
        throw HostError ("the plug-in does not take stereo");

    plugin->setPlayHead (this);
}

void PluginHost::prepare (double sampleRate)
{
    // Ends the previous run first, since prepare() may be called again with another rate.
    plugin->releaseResources();
    plugin->prepareToPlay (sampleRate, blockSize);
}

void PluginHost::process (juce::AudioBuffer<float>& buffer)
{
    // A second at 48000 Hz becomes 187 blocks of 256 samples and one of 128.
    for (int start = 0; start < buffer.getNumSamples(); start += blockSize)
    {
        const auto length = std::min (blockSize, buffer.getNumSamples() - start);
        juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), 2, start, length);
        plugin->processBlock (block, noMidi);
    }
}

void PluginHost::setRawValue (const juce::String& parameterID, float rawValue)
{
    const auto [parameter, range] = find (parameterID);

    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (! (rawValue >= range.start && rawValue <= range.end))
        throw HostError (parameterID + " goes from " + juce::String (range.start) + " to " + juce::String (range.end));

    parameter.setValue (range.convertTo0to1 (rawValue));
}

float PluginHost::getRawValue (const juce::String& parameterID) const
{
    const auto [parameter, range] = find (parameterID);
    return range.snapToLegalValue (range.convertFrom0to1 (parameter.getValue()));
}

auto PluginHost::find (const juce::String& parameterID) const
    -> std::pair<juce::AudioProcessorParameter&, const juce::NormalisableRange<float>&>
{
    // The lists are matched by position, so inHostOrder has to follow the plug-in's own order.
    // Past the end JUCE returns null, which counts as not found.
    int index = 0;

    for (const auto* record : parameterSet.inHostOrder)
        if (auto* parameter = plugin->getParameters()[index++]; parameter != nullptr && record->paramID == parameterID)
            return { *parameter, record->range };

    throw HostError ("there is no parameter " + parameterID);
}

auto PluginHost::getPosition() const -> juce::Optional<PositionInfo>
{
    // The time stays at sample 0 however much has been processed.
    PositionInfo position;
    position.setTimeInSamples (0);

    if (tempo)
        position.setBpm (*tempo);

    return position;
}
