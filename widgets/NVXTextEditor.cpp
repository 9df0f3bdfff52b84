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
