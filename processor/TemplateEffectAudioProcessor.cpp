#include "processor/TemplateEffectAudioProcessor.h"

#include "processor/StateBlock.h"
#include "processor/TextConversions.h"

namespace
{
constexpr auto presetNameAttribute = "PRESET_NAME";

// How the framework's parameter tree stores one parameter.
constexpr auto parameterTag = "PARAM", idAttribute = "id", valueAttribute = "value";
} // namespace

/** The framework's default buses are these too, but not active by default, and a strict host leaves them silent. */
TemplateEffectAudioProcessor::TemplateEffectAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
    for (const auto* record : parameterSet.inHostOrder)
        parameterManager.addNew (*record);

    parameterManager.getValueTreeState().replaceState (juce::ValueTree (stateTag));
}

void TemplateEffectAudioProcessor::prepareToPlay (double sampleRate, int)
{
    parameterManager.update();
    effect.init (sampleRate);
}

void TemplateEffectAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
#if ! JUCE_MAC
    const juce::ScopedNoDenormals flushToZero;
#endif

    parameterManager.update();
    followHostTempo();

    const auto numChannels = buffer.getNumChannels(), numSamples = buffer.getNumSamples();

    if (numChannels == 0 || numSamples == 0)
        return;

    auto* leftChannel = buffer.getWritePointer (0);
    auto* rightChannel = buffer.getWritePointer (numChannels == 2 ? 1 : 0);

    for (int i = 0; i < numSamples; ++i)
    {
        double left = leftChannel[i], right = rightChannel[i];
        effect.process (left, right);

        // Left goes last, so that it is the one that stays when both sides share a channel.
        rightChannel[i] = (float) right;
        leftChannel[i] = (float) left;
    }
}

void TemplateEffectAudioProcessor::followHostTempo()
{
    if (const auto* head = getPlayHead())
        if (const auto position = head->getPosition())
            if (const auto bpm = position->getBpm())
                effect.setBpm (*bpm);
}

void TemplateEffectAudioProcessor::onParameterChanged (const juce::String& parameterID)
{
    const auto route = routes.find (parameterID);
    const auto rawValue = parameterManager.getRawValue (parameterID);

    // The framework clamps what a host sends, but lets NaN through.
    if (route != routes.end() && std::isfinite (rawValue))
        route->second (rawValue);
}

void TemplateEffectAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    const juce::ScopedLock lock (stateLock);

    if (const auto xml = parameterManager.getValueTreeState().copyState().createXml())
    {
        xml->setAttribute (presetNameAttribute, presetName);
        copyXmlToBinary (*xml, destination);
    }
}

void TemplateEffectAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = parseStateBlock (data, sizeInBytes);

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (stateTag))
        return;

    const auto restoredName = xml->getStringAttribute (presetNameAttribute);
    xml->removeAttribute (presetNameAttribute);

    auto state = juce::ValueTree::fromXml (*xml);
    fillGapsWithCurrentValues (state);

    const juce::ScopedLock lock (stateLock);
    presetName = restoredName;
    parameterManager.getValueTreeState().replaceState (state);
}

/** The framework would reset a parameter that the state lacks, and would take a value of NaN as it is. */
void TemplateEffectAudioProcessor::fillGapsWithCurrentValues (juce::ValueTree& state) const
{
    for (const auto* record : parameterSet.inHostOrder)
        if (! state.getChildWithProperty (idAttribute, record->paramID).isValid())
            state.appendChild ({ parameterTag, { { idAttribute, record->paramID } } }, nullptr);

    for (auto child : state)
    {
        const auto parameterID = child[idAttribute].toString();

        if (parameterManager.getParameter (parameterID) == nullptr)
            continue;

        const auto stored = TextConversions::readLeadingNumber (child[valueAttribute].toString());
        const auto value = stored && std::isfinite (*stored) ? *stored : parameterManager.getRawValue (parameterID);

        // Always as a number, so that the framework never reads the block's text itself.
        child.setProperty (valueAttribute, value, nullptr);
    }
}

juce::var TemplateEffectAudioProcessor::getStateProperty (const juce::Identifier& name)
{
    const juce::ScopedLock lock (stateLock);
    return parameterManager.getValueTreeState().state[name];
}

void TemplateEffectAudioProcessor::setStateProperty (const juce::Identifier& name, const juce::var& value)
{
    const juce::ScopedLock lock (stateLock);
    parameterManager.getValueTreeState().state.setProperty (name, value, nullptr);
}
