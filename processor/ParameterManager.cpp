#include "processor/ParameterManager.h"

#include "processor/TextConversions.h"

namespace
{
/** The framework copies changed values into the tree from a timer, which starts before the parameters exist. When
    a host constructs us off the message thread, it races with addNew and can leave values out of the saved state.
    Nothing needs it: copyState brings the tree up to date by itself.
*/
void stopFlushTimer (juce::AudioProcessorValueTreeState& tree)
{
    // The base is private, and this is the one kind of cast that the language lets through to it.
    static_assert (std::is_base_of_v<juce::Timer, juce::AudioProcessorValueTreeState>);
    ((juce::Timer&) tree).stopTimer();
}
} // namespace

ParameterManager::ParameterManager (juce::AudioProcessor& processor, CallbackListener* listener)
    : valueTreeState (processor, nullptr),
      callbackListener (listener)
{
    stopFlushTimer (valueTreeState);
}

void ParameterManager::addNew (ParamData data)
{
    if (data.valueToText == nullptr)
        data.valueToText = TextConversions::twoDecimals.toText;

    if (data.textToValue == nullptr)
        data.textToValue = TextConversions::twoDecimals.toValue;

    const auto attributes =
        juce::AudioProcessorValueTreeStateParameterAttributes()
            .withLabel (data.label)
            .withStringFromValueFunction ([toText = data.valueToText] (float value, int) { return toText (value); })
            .withValueFromStringFunction (data.textToValue);

    valueTreeState.createAndAddParameter (std::make_unique<juce::AudioProcessorValueTreeState::Parameter> (
        data.paramID, data.name, data.range, data.defaultValue, attributes));

    // The tree starts from the default's round trip through 0..1, which makes 3999.9998 of 4000 Hz.
    valueTreeState.getRawParameterValue (data.paramID)->store (data.defaultValue);

    valueTreeState.addParameterListener (data.paramID, this);
    pendingParameterIDs.add (data.paramID);
}

void ParameterManager::parameterChanged (const juce::String& parameterID, float)
{
    const juce::ScopedLock lock (pendingLock);
    pendingParameterIDs.addIfNotAlreadyThere (parameterID);
}

void ParameterManager::update()
{
    const juce::ScopedTryLock lock (pendingLock);

    if (! lock.isLocked())
        return;

    for (const auto& parameterID : pendingParameterIDs)
        callbackListener->onParameterChanged (parameterID);

    pendingParameterIDs.clearQuick();
}

void ParameterManager::setRawValue (const juce::String& parameterID, float rawValue)
{
    auto& parameter = *getParameter (parameterID);

    // The range's conversion, since the parameter's own would snap what the host is told.
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (parameter.getNormalisableRange().convertTo0to1 (rawValue));
    parameter.endChangeGesture();
}

float ParameterManager::getRawValue (const juce::String& parameterID) const
{
    return valueTreeState.getRawParameterValue (parameterID)->load();
}

float ParameterManager::getNormalisedValue (const juce::String& parameterID) const
{
    return getParameterRange (parameterID).convertTo0to1 (getRawValue (parameterID));
}

float ParameterManager::getRawDefaultValue (const juce::String& parameterID) const
{
    return getParameterRange (parameterID).convertFrom0to1 (getParameter (parameterID)->getDefaultValue());
}

float ParameterManager::getRawIntervalValue (const juce::String& parameterID) const
{
    return getParameterRange (parameterID).interval;
}

juce::String ParameterManager::getLabelText (const juce::String& parameterID) const
{
    return getParameter (parameterID)->getLabel();
}

juce::NormalisableRange<float> ParameterManager::getParameterRange (const juce::String& parameterID) const
{
    return valueTreeState.getParameterRange (parameterID);
}

juce::RangedAudioParameter* ParameterManager::getParameter (const juce::String& parameterID) const
{
    return valueTreeState.getParameter (parameterID);
}
