/*
 * Puts the plug-in's own editor into a desktop window, which owns the editor and deletes it.
 */
#include "tools/host/EditorWindow.h"

EditorWindow::EditorWindow (juce::AudioProcessor& plugin)
    : DocumentWindow (plugin.getName(), juce::Colours::black, closeButton, false)
{
    setUsingNativeTitleBar (true);
    setContentOwned (plugin.createEditorIfNeeded(), true);
    setTopLeftPosition (40, 40);
    addToDesktop();
    setVisible (true);
}
