#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** The one door to the host-visible parameters, and the hand-over of their changes to the audio thread.

    A raw value is in the parameter's own unit; a normalised value is the same value mapped to 0..1.
    Operations that take an ID need a registered one.
*/
class ParameterManager final : private juce::AudioProcessorValueTreeState::Listener
{
public:
    /** Describes one parameter. Without conversions the host sees two decimals and may type any number. */
    struct ParamData
    {
        juce::String paramID, name, label;
        juce::NormalisableRange<float> range { 0.0f, 1.0f, 1.0f };
        float defaultValue = 0.0f;
        std::function<juce::String (float)> valueToText;
        std::function<float (const juce::String&)> textToValue;
    };

    struct CallbackListener
    {
        virtual ~CallbackListener() = default;

        /** Called from update. Must not change a parameter. */
        virtual void onParameterChanged (const juce::String& parameterID) = 0;
    };

    ParameterManager (juce::AudioProcessor& processor, CallbackListener* listener);

    /** Only while the processor is being constructed. The first update reports every parameter. */
    void addNew (ParamData data);

    /** Reports each parameter that changed since the last call once, in order of arrival. Audio thread.
        Neither waits nor allocates: while another thread is queuing, the changes stay for the next call.
    */
    void update();

    /** One complete host gesture. The value is clamped to the range and snapped to its interval. */
    void setRawValue (const juce::String& parameterID, float rawValue);

    /** Any thread; takes no lock. */
    float getRawValue (const juce::String& parameterID) const;
    float getNormalisedValue (const juce::String& parameterID) const;

    float getRawDefaultValue (const juce::String& parameterID) const;
    float getRawMinValue (const juce::String& parameterID) const { return getParameterRange (parameterID).start; }
    float getRawMaxValue (const juce::String& parameterID) const { return getParameterRange (parameterID).end; }
    float getRawIntervalValue (const juce::String& parameterID) const;
    juce::String getLabelText (const juce::String& parameterID) const;
    juce::NormalisableRange<float> getParameterRange (const juce::String& parameterID) const;

    /** Null for an ID that is not registered. */
    juce::RangedAudioParameter* getParameter (const juce::String& parameterID) const;

    /** The values in its tree are current only in what copyState returns. */
    juce::AudioProcessorValueTreeState& getValueTreeState() noexcept { return valueTreeState; }

private:
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    juce::AudioProcessorValueTreeState valueTreeState;

    /** Registration queues every ID, so the storage has its full size before any audio runs. */
    juce::StringArray pendingParameterIDs;
    juce::CriticalSection pendingLock;
    CallbackListener* callbackListener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterManager)
};

/** Every switch is a float parameter from 0 to 1. */
constexpr bool isSwitchOn (double rawValue) noexcept { return ! (rawValue < 0.5); }
