/*
 * Limits dragging to the value text: a press there arms the drag, and movements reach the base
 * class only while it is armed. Drawing uses the text editor's bounds, so the value stands where
 * it is typed.
 */
#include "widgets/NVXEditBox.h"

NVXEditBox::NVXEditBox (ParameterManager* manager, const juce::String& id, ParameterManager::ParamData description)
    : TypedEntryControl (manager, id, std::move (description))
{
}

void NVXEditBox::mouseDown (const juce::MouseEvent& event)
{
    dragArmed = isOnValueText (event);

    if (dragArmed)
        TypedEntryControl::mouseDown (event);
}

void NVXEditBox::mouseDrag (const juce::MouseEvent& event)
{
    if (dragArmed)
        TypedEntryControl::mouseDrag (event);
}

void NVXEditBox::mouseDoubleClick (const juce::MouseEvent& event)
{
    // Ctrl+double-click is passed on from anywhere in the box.
    if (event.mods.isCtrlDown())
        TypedEntryControl::mouseDoubleClick (event);
    else if (isEnabled() && isOnValueText (event))
        openTextEditor();
}

void NVXEditBox::resized() { textEditor.setBounds (0, 21, getWidth(), 18); }

void NVXEditBox::drawComponent (juce::Graphics& g, float)
{
    g.setColour (valueTextColour);
    drawValueText (g, textEditor.getBounds().withTrimmedTop (2));
}
