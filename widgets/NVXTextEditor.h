#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A one-line field for a number of up to six characters: white text, no background, no outline. */
class NVXTextEditor final : public juce::TextEditor
{
public:
    NVXTextEditor();

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
};
