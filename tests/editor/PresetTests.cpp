/*
 * Points preset managers at a temporary folder and checks what they list, then drives the combo
 * box that shows such a list. Tests add files through scan, which creates them first and then
 * builds a new manager, so a file has to exist by the scan whose result is examined. Files from
 * earlier scans stay until the test ends.
 */
#include "editor/NVXPresetComboBox.h"
#include "tests/support/Stage.h"

struct Presets : testing::Test
{
    Presets() { dataHome.deleteRecursively(); }
    ~Presets() override { dataHome.deleteRecursively(); }

    PresetManager scan (const juce::StringArray& newFiles = {}) const
    {
        for (const auto& path : newFiles)
            EXPECT_TRUE (folder.getChildFile (path).create());

        return { nullptr, "Quorrix ZK", "NVX", "nvx2" };
    }

    /** A temporary folder, which the tests' main function has chosen. */
    const juce::File dataHome { std::getenv ("XDG_DATA_HOME") };
    const juce::File folder = dataHome.getChildFile ("NVX/presets/Quorrix ZK");
};

TEST_F (Presets, AreListedInByteOrderWithoutFollowingLinks)
{
    // A longer name that ends in nvx2 counts even without a dot, and its last five characters are
    // cut, so Bassnvx2 is listed as Bas. Byte order puts the space before the dot and the dot
    // before the digit: Bass 2, Bass, Bass2.
    scan ({ "alpha.nvx2", "Zed.nvx2", "Bass2.nvx2", "Bass.nvx2", "Bass 2.nvx2", "Bassnvx2", "Old.nvx2/Saw.nvx2",
            ".nvx2" });
    // None of these is listed: the first is nothing but the ending, and the ending's case matters.
    scan ({ "nvx2", "a.b", "Loud.NVX2" });
    ASSERT_TRUE (folder.createSymbolicLink (folder.getChildFile ("loop"), false));
    ASSERT_TRUE (folder.getChildFile ("Zed.nvx2").createSymbolicLink (folder.getChildFile ("link.nvx2"), false));

    const auto manager = scan();
    std::vector<std::string> names;

    for (const auto& entry : manager.getList())
        names.push_back (manager.getPresetName (entry));

    ASSERT_EQ (names, (std::vector<std::string> { "", "Bass 2", "Bass", "Bass2", "Bas", "Saw", "Zed", "alpha" }));
    EXPECT_EQ (manager.getList()[5], folder.getFullPathName().toStdString() + "/Old.nvx2/Saw.nvx2");
}

TEST_F (Presets, TheFolderIsCreatedUnlessAFileIsInTheWay)
{
    EXPECT_TRUE (scan().getList().empty());
    EXPECT_TRUE (folder.isDirectory());

    for (const auto& obstacle : { folder, dataHome.getChildFile ("NVX") })
    {
        ASSERT_TRUE (obstacle.deleteRecursively() && obstacle.create());
        EXPECT_TRUE (scan().getList().empty());
        EXPECT_TRUE (obstacle.existsAsFile());
    }
}

TEST_F (Presets, TheBoxShowsUpperCaseNamesAndPreselectsTheLastDefault)
{
    // Ids are list positions counted from 1. The empty name of the first file gets no item, so the
    // first id is 2. Of the two files called Default the later one has id 3, and the lower-case
    // default after it is not taken.
    const auto manager = scan ({ ".nvx2", "A/Default.nvx2", "Default.nvx2", "default.nvx2", "warm pad.nvx2" });
    const NVXPresetComboBox box (&manager);

    ASSERT_EQ (box.getNumItems(), 4);
    EXPECT_EQ (box.getItemId (0), 2);
    EXPECT_EQ (box.getItemText (3), "WARM PAD");
    EXPECT_EQ (box.getSelectedId(), 3);
}

TEST_F (Presets, TheMenuOpensInsideTheParentAndAChoiceLastsUntilTheNextOpening)
{
    const auto manager = scan ({ "Bass.nvx2", "Lead.nvx2" });
    auto box = std::make_unique<NVXPresetComboBox> (&manager);

    juce::Component canvas;
    Stage stage (canvas, 750, 575);
    canvas.addAndMakeVisible (*box);
    box->setBounds (401, 10, 277, 17);

    const auto& menuArea = *canvas.getChildComponent (1);
    EXPECT_EQ (menuArea.getBounds(), juce::Rectangle (400, 27, 301, 568));

    const auto open = [&]
    {
        stage.click ({ 500, 18 });
        ASSERT_TRUE (waitUntil ([&] { return menuArea.isVisible() && menuArea.getNumChildComponents() > 0; }));
    };

    const auto closeWith = [&] (std::initializer_list<int> keys)
    {
        for (const auto key : keys)
            canvas.getPeer()->handleKeyPress (juce::KeyPress (key));

        ASSERT_TRUE (waitUntil ([&] { return ! menuArea.isVisible(); }));
    };

    open();
    closeWith ({ juce::KeyPress::downKey, juce::KeyPress::downKey, juce::KeyPress::returnKey });
    EXPECT_EQ (box->getText(), "LEAD");

    // Opening drops the earlier choice and Escape picks nothing, so the id falls back to 0.
    open();
    closeWith ({ juce::KeyPress::escapeKey });
    EXPECT_EQ (box->getSelectedId(), 0);

    open();
    // The box goes while its menu is open; the menu must still close, and the extra message loop
    // gives late callbacks time to arrive.
    box.reset();
    EXPECT_TRUE (waitUntil ([] { return juce::Component::getNumCurrentlyModalComponents() == 0; }));
    runMessageLoop (50);
}
