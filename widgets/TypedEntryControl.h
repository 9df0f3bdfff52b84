#pragma once

#include "widgets/NVXTextEditor.h"
#include "widgets/ParameterComponentContinuous.h"

/** A continuous control that shows its value as text, and can open a field in that place to type a new one.
    Return or the loss of focus writes the typed number as a raw value; a text without a number counts as 0.
*/
class TypedEntryControl : public ParameterComponentContinuous, private juce::TextEditor::Listener
{
public:
    /** Hidden except while the user types. The derived class or its owner places it. */
    NVXTextEditor textEditor;

protected:
    /** @param description  only its valueToText is used; without one the value is shown as a plain number */
    TypedEntryControl (ParameterManager*, const juce::String& parameterID, ParameterManager::ParamData description);

    bool isOnValueText (const juce::MouseEvent& event) const;
    void openTextEditor();

    /** The value and its unit at height 12, in the current typeface and colour; nothing while the user types. */
    void drawValueText (juce::Graphics&, juce::Rectangle<int> area);

private:
    void textEditorReturnKeyPressed (juce::TextEditor&) override { commitTypedValue(); }
    void textEditorFocusLost (juce::TextEditor&) override { commitTypedValue(); }

    void commitTypedValue();
    void setTyping (bool isTyping);
    juce::String toPlainNumber (float rawValue) const { return juce::String ((double) rawValue, numDecimals); }

    const ParameterManager::ParamData paramData;
    bool showValueText = true;
};
