#include "widgets/TypedEntryControl.h"

TypedEntryControl::TypedEntryControl (ParameterManager* manager, const juce::String& id,
                                      ParameterManager::ParamData description)
    : ParameterComponentContinuous (manager, id),
      paramData (std::move (description))
{
    // A press on the control, or on a child of it, then takes the focus from the open field, which commits it.
    setWantsKeyboardFocus (true);

    textEditor.addListener (this);
    addChildComponent (textEditor);
}

bool TypedEntryControl::isOnValueText (const juce::MouseEvent& event) const
{
    return textEditor.getBounds().contains (event.getPosition());
}

void TypedEntryControl::openTextEditor()
{
    setTyping (true);
    textEditor.setText (toPlainNumber (getRawValue()), false);
    textEditor.grabKeyboardFocus();
}

void TypedEntryControl::commitTypedValue()
{
    setTyping (false);
    clampAndUpdateParameter (textEditor.getText().getFloatValue());
}

void TypedEntryControl::setTyping (bool isTyping)
{
    showValueText = ! isTyping;
    textEditor.setVisible (isTyping);
    repaint();
}

void TypedEntryControl::drawValueText (juce::Graphics& g, juce::Rectangle<int> area)
{
    if (! showValueText)
        return;

    const auto rawValue = getValueToPaint();
    const auto value = paramData.valueToText != nullptr ? paramData.valueToText (rawValue) : toPlainNumber (rawValue);

    g.setFont (12.0f);
    g.drawText (value + getLabelText(), area, juce::Justification::centred);
}
