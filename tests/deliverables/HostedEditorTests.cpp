/*
 * Drives the editors of the built plug-ins with real pointer and keyboard events and checks the
 * outcome from the host's side. User opens an editor window and sends events through the Windows
 * API or xdotool; hostSees then polls the host's view of a parameter until it fits. The events go
 * to the system, not to a component, so the message loop has to run before the editor can react.
 * Points are those of the editor at 750 x 575, multiplied by 1.4 once it has been enlarged.
 */
#include "tests/deliverables/Hosted.h"
#include "tests/support/MessageLoop.h"
#include "tools/host/EditorWindow.h"
#include "tools/host/LoopPlayer.h"

#if JUCE_WINDOWS
    #include <windows.h>
#endif

namespace
{
/** An open editor, and a pointer and a keyboard that come from outside the process. Points are the editor's. */
struct User
{
    using Point = juce::Point<int>;

    explicit User (juce::AudioProcessor& plugin) : window (plugin) { runMessageLoop (1000); }

    juce::Rectangle<int> getEditorSize() const { return window.getContentComponent()->getLocalBounds(); }

#if JUCE_WINDOWS
    void click (Point point)
    {
        const auto onScreen = window.getContentComponent()->localPointToGlobal (point);
        SetCursorPos (onScreen.x, onScreen.y);

        // The cursor is already in place, so the move covers no distance; the pauses let the
        // editor handle each event.
        for (const auto action : { MOUSEEVENTF_MOVE, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP })
        {
            mouse_event (action, 0, 0, 0, 0);
            runMessageLoop (100);
        }
    }
#else
    void click (Point point) { xdotool (moveTo (point) + "click 1"); }
    void doubleClick (Point point) { xdotool (moveTo (point) + "click --repeat 2 --delay 30 1"); }
    void typeLine (const juce::String& text) { xdotool ("type " + text), xdotool ("key Return"); }

    void drag (Point from, Point to)
    {
        xdotool (moveTo (from) + "mousedown 1");
        xdotool (moveTo ((from + to) / 2));
        xdotool (moveTo (to));
        xdotool ("mouseup 1");
    }

    /** Relative to the window, since JUCE does not always learn where the window manager has put it. */
    juce::String moveTo (Point point) const
    {
        return juce::String::formatted ("mousemove --window %lu %d %d ", (unsigned long) window.getWindowHandle(),
                                        point.x, point.y);
    }

    static void xdotool (const juce::String& arguments)
    {
        juce::ChildProcess process;
        ASSERT_TRUE (process.start ("xdotool " + arguments.trim()));
        ASSERT_TRUE (waitUntil ([&] { return ! process.isRunning(); }));
        // The tool ends once it has sent its events, which the editor still has to take in.
        runMessageLoop (300);
    }
#endif

    EditorWindow window;
};

juce::File getPresetFolder()
{
#if JUCE_WINDOWS
    const auto applicationData = juce::SystemStats::getEnvironmentVariable ("ALLUSERSPROFILE", {});
#else
    const auto applicationData = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});
#endif

    return juce::File (applicationData).getChildFile ("NVX/presets/Quorrix ZK");
}

bool hostSees (const PluginHost& host, const char* id, float value, float tolerance = 0.0f)
{
    // A change may reach the host late, so this polls, and returns false if the value does not fit
    // in time.
    return waitUntil ([&] { return std::abs (host.getRawValue (id) - value) <= tolerance; });
}
} // namespace

TEST_P (Hosted, EditorOpensBeforeAnyAudioTakesAClickAndCreatesThePresetFolder)
{
    getPresetFolder().deleteFile(); // only if it is empty
    // A folder with presets in it survives the deletion and stops the test here.
    ASSERT_FALSE (getPresetFolder().exists());

    User user (plugin);
    EXPECT_EQ (user.getEditorSize(), juce::Rectangle (750, 575));
    EXPECT_TRUE (getPresetFolder().isDirectory());

    user.click ({ 265, 364 });
    EXPECT_TRUE (hostSees (host, "delayPowerBand_2Id", 0.0f));
}

#if JUCE_LINUX
TEST_P (Hosted, EditorFollowsRealInputAndKeepsItsScale)
{
    juce::MemoryBlock state;
    juce::Rectangle<int> resized;

    {
        const LoopPlayer player (host, LoopPlayer::Output::nowhere);
        User user (plugin);

        user.click ({ 523, 364 });
        EXPECT_TRUE (hostSees (host, "delayPowerBand_3Id", 0.0f));

        // A drag of 100 pixels upwards adds 40 to the default of 14.
        user.drag ({ 177, 410 }, { 177, 310 });
        EXPECT_TRUE (hostSees (host, "delayFeedbackBand_1Id", 14.0f + 40.0f));

        // On a logarithmic scale, 120 pixels for half a decade take the default 200 Hz to 632 Hz.
        // One pixel is then worth about 6 Hz, which the tolerance covers.
        user.drag ({ 255, 260 }, { 375, 260 });
        EXPECT_TRUE (hostSees (host, "splitterFrequency1Id", 632.0f, 7.0f));

        // Adding 300 x 230 to 750 x 575 gives 1050 x 805, a scale of 1.4.
        user.drag ({ 746, 571 }, { 746 + 300, 571 + 230 });
        EXPECT_TRUE (waitUntil ([&] { return std::abs (user.getEditorSize().getHeight() - 805) <= 1; }));

        // The keys go last: they show that the plug-in has read the last mouse-up. If its window closed before that,
        // JUCE would take the button for held and swallow the next editor's first click.
        user.doubleClick (User::Point (117, 538) * 1.4f);
        user.typeLine ("12.5");
        EXPECT_TRUE (hostSees (host, "gainBand_1Id", 12.5f, 0.01f));

        resized = user.getEditorSize();
        state = saveState (plugin);
    }

    PluginHost restored (getFile());
    // The state goes in before the editor opens, which must then come up at the saved size.
    restoreState (restored.getPlugin(), state);
    User user (restored.getPlugin());

    EXPECT_NEAR (user.getEditorSize().getWidth(), resized.getWidth(), 1);
    EXPECT_EQ (user.getEditorSize().getHeight(), resized.getHeight());

    // Band 3 was saved switched off, so this click turns it on.
    user.click (User::Point (523, 364) * 1.4f);
    EXPECT_TRUE (hostSees (restored, "delayPowerBand_3Id", 1.0f));
}

/** Leaks show in the sanitized run. */
TEST_P (Hosted, TwoInstancesOpenAndCloseTheirEditorsWhileAudioRuns)
{
    PluginHost other (getFile());
    const LoopPlayer first (host, LoopPlayer::Output::nowhere), second (other, LoopPlayer::Output::nowhere);

    for (int round = 0; round < 20; ++round)
    {
        const EditorWindow firstWindow (plugin), secondWindow (other.getPlugin());
        // Grows from 0 to 95 ms, so that the windows close after different times.
        runMessageLoop (round * 5);
    }

    User user (other.getPlugin());
    user.click ({ 100, 18 });
    EXPECT_TRUE (hostSees (other, "powerId", 0.0f));
    // The click in the other instance must leave this one's power on.
    EXPECT_EQ (host.getRawValue ("powerId"), 1.0f);
}
#endif
