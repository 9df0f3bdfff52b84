/*
 * Turns vertical drags and double-clicks into parameter writes, and asks for a repaint only once
 * checkAndUpdateGui() reads a changed value back.
 */
#include "widgets/ParameterComponentContinuous.h"

namespace
{
constexpr double pixelsForWholeRange = 250.0;

int decimalsFor (float interval)
{
    constexpr int maxDecimals = 9;
    int decimals = 0;

    // An interval of 0.01 takes two passes and gives 2. An interval of 0 runs into the limit of
    // nine, which also keeps power within an int.
    for (int power = 1; decimals < maxDecimals && (float) power * interval < 1.0f; power *= 10)
        ++decimals;

    return decimals;
}
} // namespace

ParameterComponentContinuous::ParameterComponentContinuous (ParameterManager* manager, const juce::String& id)
    : ParameterBinding (manager, id),
      numDecimals (decimalsFor (manager->getRawIntervalValue (id)))
{
}

void ParameterComponentContinuous::checkAndUpdateGui()
{
    if (poll (cachedValue))
        repaint();
}

void ParameterComponentContinuous::mouseDown (const juce::MouseEvent&)
{
    if (isEnabled())
        dragStartValue = getRawValue();
}

void ParameterComponentContinuous::mouseDrag (const juce::MouseEvent& event)
{
    const auto pixelsUp = event.getMouseDownY() - event.y;

    // Counted from the value at the press, so that clamped or rounded writes don't add up; 125
    // pixels up add half the normalised range.
    if (isEnabled())
        writeNormalised (getRange().convertTo0to1 (dragStartValue) + pixelsUp / pixelsForWholeRange);
}

void ParameterComponentContinuous::mouseDoubleClick (const juce::MouseEvent&)
{
    if (isEnabled())
        resetToDefault();
}

void ParameterComponentContinuous::paint (juce::Graphics& g)
{
    drawComponent (g, getRange().convertTo0to1 (getValueToPaint()));
}
