#pragma once

#include "widgets/DimmableComponent.h"
#include "widgets/ParameterBinding.h"

/** The base of the controls that are dragged up and down, and reset by a double-click. */
class ParameterComponentContinuous : public DimmableComponent, public ParameterBinding
{
public:
    ParameterComponentContinuous (ParameterManager*, const juce::String& parameterID);

    /** The editor's poll: repaints when the parameter has changed. */
    void checkAndUpdateGui();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

protected:
    virtual void drawComponent (juce::Graphics&, float normalisedValue) = 0;

    /** Drawing code reads the raw value through this, so that the poll learns what is on the screen. */
    float getValueToPaint() { return readForPainting (cachedValue); }

    /** As many as the parameter's interval needs. */
    const int numDecimals;

private:
    float dragStartValue = getRawValue();
    float cachedValue = getRawValue();
};
