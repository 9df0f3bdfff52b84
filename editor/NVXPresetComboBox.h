#pragma once

#include "editor/Palette.h"
#include "editor/PresetManager.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Lists a PresetManager's entries, in a menu that opens inside the box's parent rather than in its own window.
    Choosing an entry changes only what the box shows. Entry i has the item ID i + 1.
*/
class NVXPresetComboBox final : public juce::ComboBox
{
public:
    /** The manager outlives the box. */
    explicit NVXPresetComboBox (const PresetManager*);

    /** Rebuilds the items and selects the manager's current preset, if it is among them. */
    void populateMenu();

    void mouseEnter (const juce::MouseEvent&) override { repaint(); }
    void mouseExit (const juce::MouseEvent&) override { repaint(); }
    void paint (juce::Graphics&) override;
    void resized() override;
    void showPopup() override;

private:
    /** The invisible area below the box that holds the open menu. Clicks beside the menu fall through it. */
    struct BoundsDummyComponent final : juce::Component
    {
        BoundsDummyComponent() { setInterceptsMouseClicks (false, true); }
    };

    juce::PopupMenu createMenu() const;

    /** The box is null if it was deleted while its menu was open. */
    static void comboBoxPopupMenuFinishedCallback (int chosenId, NVXPresetComboBox* box);

    const PresetManager* presetManager;
    juce::Rectangle<int> dummyBounds;
    BoundsDummyComponent boundsDummy;
    const juce::Colour textColour = Palette::lightGrey, hoverTextColour = Palette::white;
};
