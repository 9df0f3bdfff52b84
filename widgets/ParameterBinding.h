#pragma once

#include "processor/ParameterManager.h"

/** A control's hold on one parameter. Message thread.

    A control never records what it writes: it shows a new value when the editor's next poll reads it back,
    whether the change came from the mouse, the host or a restored state.
*/
class ParameterBinding
{
public:
    /** The manager outlives the binding. */
    ParameterBinding (ParameterManager* manager, const juce::String& id) : parameterManager (manager), parameterID (id)
    {
        jassert (parameterManager->getParameter (parameterID) != nullptr);
    }

    juce::String getParameterID() const { return parameterID; }

    /** A host can automate a parameter to NaN, which has no position to draw; it shows as the default. */
    float getRawValue() const
    {
        const auto rawValue = parameterManager->getRawValue (parameterID);
        return std::isnan (rawValue) ? parameterManager->getRawDefaultValue (parameterID) : rawValue;
    }

    juce::String getLabelText() const { return parameterManager->getLabelText (parameterID); }
    juce::NormalisableRange<float> getRange() const { return parameterManager->getParameterRange (parameterID); }

    /** The one way in which a control writes. */
    void clampAndUpdateParameter (float rawValue)
    {
        parameterManager->setRawValue (parameterID, getRange().getRange().clipValue (rawValue));
    }

    void writeNormalised (double proportion)
    {
        clampAndUpdateParameter (getRange().convertFrom0to1 ((float) juce::jlimit (0.0, 1.0, proportion)));
    }

    void resetToDefault() { clampAndUpdateParameter (parameterManager->getRawDefaultValue (parameterID)); }

    /** Brings lastSeenValue up to date, and says whether it had to. */
    bool poll (float& lastSeenValue) const
    {
        const auto rawValue = getRawValue();
        return std::exchange (lastSeenValue, rawValue) != rawValue;
    }

    /** The live value, for a paint. If the last poll saw another, the next is made to report a change: the parameter
        may be back at the old value by then, and a paint may cover only a part of the control.
    */
    float readForPainting (float& lastSeenValue) const
    {
        const auto rawValue = getRawValue();

        if (rawValue != lastSeenValue)
            lastSeenValue = std::numeric_limits<float>::quiet_NaN();

        return rawValue;
    }

private:
    ParameterManager* parameterManager;
    juce::String parameterID;
};
