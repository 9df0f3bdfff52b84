#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/** A window around a plug-in's editor, which follows the editor's size. Closing it ends the message loop. */
class EditorWindow final : public juce::DocumentWindow
{
public:
    explicit EditorWindow (juce::AudioProcessor& plugin);

    void closeButtonPressed() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }
};
