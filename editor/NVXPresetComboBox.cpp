/*
 * Lists the presets in a combo box whose menu opens inside a helper component below the box.
 * populateMenu() rebuilds the items at construction and before each popup. resized() computes the
 * helper's area, showPopup() brings it to the front as the menu's parent, and the finished
 * callback applies the choice and hides it again.
 */
#include "editor/NVXPresetComboBox.h"

namespace
{
#if JUCE_MAC
constexpr int overhangBelowParent = 24;
constexpr bool menuFillsItsArea = true;
#else
constexpr int overhangBelowParent = 20;
constexpr bool menuFillsItsArea = false;
#endif

constexpr int extraAreaWidth = 24;
// Divides the area's height into rows, and is also the ID from which showPopup() shifts the area.
constexpr int rowsInArea = 20;
} // namespace

NVXPresetComboBox::NVXPresetComboBox (const PresetManager* manager) : presetManager (manager)
{
    populateMenu();
    setTextWhenNothingSelected ("Default");
    setJustificationType (juce::Justification::centred);
    setColour (textColourId, textColour);
    setRepaintsOnMouseActivity (true);
}

void NVXPresetComboBox::populateMenu()
{
    // Clearing also drops the selection, which the loop restores from the current preset's name.
    // Neither step notifies listeners, so a rebuild is not taken for a choice.
    clear (juce::dontSendNotification);
    int itemId = 0;

    for (const auto& entry : presetManager->getList())
    {
        const auto name = presetManager->getPresetName (entry);
        // Entries without a name are counted but not added, so an ID is always the entry's place
        // in the list: if the second of three has no name, the items are 1 and 3. Counting starts
        // at 1 because 0 means no selection.
        ++itemId;

        if (! name.empty())
            addItem (juce::String (name).toUpperCase(), itemId);

        // If several entries share the current name, the last one ends up selected.
        if (name == presetManager->currentPresetName)
            setSelectedId (itemId, juce::dontSendNotification);
    }
}

void NVXPresetComboBox::paint (juce::Graphics& g)
{
    // Hovering repaints the box, as the constructor asked, so the colour can be chosen here.
    // Setting an unchanged colour triggers nothing, so this does not repaint endlessly.
    setColour (textColourId, isMouseOver (true) ? hoverTextColour : textColour);

    // The base class draws a selected item; the code below draws only the placeholder.
    if (getSelectedId() != 0)
        return ComboBox::paint (g);

    const auto width = getWidth(), height = getHeight();
    getLookAndFeel().drawComboBox (g, width, height, isMouseButtonDown(), 0, 0, width, height, *this);

    const auto font = getLookAndFeel().getComboBoxFont (*this);
    // A font taller than the box would give 0 lines, so at least one is kept.
    const auto maxLines = std::max (1, (int) ((float) height / font.getHeight()));
    const auto text = getTextWhenNothingSelected().toUpperCase();

    g.setColour (textColour);
    g.setFont (font);
    g.drawFittedText (text, getLocalBounds().withY (1), juce::Justification::centred, maxLines, 0.0f);
}

void NVXPresetComboBox::resized()
{
    // Adds the helper without showing it; a repeated call with the same parent changes nothing.
    if (auto* parent = getParentComponent())
        parent->addChildComponent (boundsDummy);

    ComboBox::resized();

    // Without a parent the framework measures the screen, and crashes if there is none, as in a headless validator.
    if (getParentComponent() == nullptr && juce::Desktop::getInstance().isHeadless())
        return;

    const auto box = getBoundsInParent();
    const auto bottom = getParentHeight() + overhangBelowParent;
    // If the box reaches below the area's end, the height becomes 0, not negative.
    const auto top = std::min (box.getBottom(), bottom);

    dummyBounds = { box.getX() - 1, top, box.getWidth() + extraAreaWidth, bottom - top };
    boundsDummy.setBounds (dummyBounds);
}

juce::PopupMenu NVXPresetComboBox::createMenu() const
{
    // A copy, so the ticks set below do not alter the box's own menu.
    auto menu = *getRootMenu();

    for (juce::PopupMenu::MenuItemIterator items (menu, true); items.next();)
        items.getItem().isTicked = items.getItem().itemID == getSelectedId();

    // JUCE opens no window for a menu without items, so an empty list gets one blank, disabled
    // row.
    if (menu.getNumItems() == 0)
        menu.addItem (1, {}, false, false);

    menu.setLookAndFeel (&getLookAndFeel());
    return menu;
}

void NVXPresetComboBox::showPopup()
{
    populateMenu();

    // Shifting the stored bounds, not the current ones, keeps the offset at one pixel however
    // often the menu opens.
    if (getSelectedId() >= rowsInArea)
        boundsDummy.setBounds (dummyBounds.translated (0, 1));

    // The menu becomes a child of this component, which must therefore be visible and in front
    // first.
    boundsDummy.setVisible (true);
    boundsDummy.toFront (true);

    // With a parent 575 high, a box ending at 27 and an overhang of 20, the area is 568 high and a
    // row 28.
    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (this)
                             .withItemThatMustBeVisible (getSelectedId())
                             .withPreferredPopupDirection (juce::PopupMenu::Options::PopupDirection::downwards)
                             .withMinimumWidth (menuFillsItsArea ? dummyBounds.getWidth() : getWidth())
                             .withMaximumNumColumns (1)
                             .withStandardItemHeight (boundsDummy.getHeight() / rowsInArea)
                             .withParentComponent (&boundsDummy);

    createMenu().showMenuAsync (options,
                                juce::ModalCallbackFunction::forComponent (comboBoxPopupMenuFinishedCallback, this));
}

void NVXPresetComboBox::comboBoxPopupMenuFinishedCallback (int chosenId, NVXPresetComboBox* box)
{
    // The callback gets null if the box was deleted while the menu was open.
    if (box == nullptr)
        return;

    // Tells the base class that the menu is closed, so that the next click can open it again.
    box->hidePopup();

    // 0 means the menu was dismissed without a choice, and the selection stays.
    if (chosenId != 0)
        box->setSelectedId (chosenId, juce::sendNotificationAsync);

    box->boundsDummy.setVisible (false);
}
