#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A one-line field for a number of up to six characters: white text, no background, no outline. */
class NVXTextEditor final : public juce::TextEditor, private juce::FocusChangeListener
{
public:
    NVXTextEditor();
    ~NVXTextEditor() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;

private:
    void globalFocusChanged (juce::Component*) override;
};
