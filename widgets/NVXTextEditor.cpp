#include "widgets/NVXTextEditor.h"

NVXTextEditor::NVXTextEditor()
{
    for (const auto invisibleId : { outlineColourId, focusedOutlineColourId, backgroundColourId })
        setColour (invisibleId, juce::Colours::transparentWhite);

    setColour (textColourId, juce::Colours::white);
    setColour (highlightedTextColourId, juce::Colours::white);
    setColour (highlightColourId, juce::Colours::lightgrey.withAlpha ((juce::uint8) 0x80));

    setFont (juce::Font (12.0f));
    setJustification (juce::Justification::centred);
    setInputRestrictions (6, "-.0987654321");
    setSelectAllWhenFocused (true);
}

NVXTextEditor::~NVXTextEditor() { juce::Desktop::getInstance().removeFocusChangeListener (this); }

void NVXTextEditor::mouseDown (const juce::MouseEvent& event)
{
    if (isEnabled())
        TextEditor::mouseDown (event);
}

void NVXTextEditor::mouseDrag (const juce::MouseEvent& event)
{
    if (isEnabled())
        TextEditor::mouseDrag (event);
}

void NVXTextEditor::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (isEnabled())
        TextEditor::mouseDoubleClick (event);
}

void NVXTextEditor::focusGained (FocusChangeType cause)
{
    juce::Desktop::getInstance().addFocusChangeListener (this);
    TextEditor::focusGained (cause);
}

void NVXTextEditor::focusLost (FocusChangeType cause)
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    TextEditor::focusLost (cause);
}

/** Under X11 a host may take the focus between the two clicks that open the field. When it comes back, the
    framework hands it to its previous owner without calling focusLost, and the open field would be deaf.
*/
void NVXTextEditor::globalFocusChanged (juce::Component* focused)
{
    if (focused != this && isShowing())
        grabKeyboardFocus();
}
