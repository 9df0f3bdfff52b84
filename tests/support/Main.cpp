#include "tools/host/Display.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#ifdef __SANITIZE_ADDRESS__
/** JUCE's VST 2.4 hosting class never frees the list it gets from this call. None of our code makes it. */
extern "C" [[gnu::visibility ("default")]] const char* __lsan_default_suppressions() { return "leak:XQueryTree"; }
#endif

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // Opening an editor creates the preset folder; keep that out of the user's home.
    const auto dataHome = juce::File::createTempFile ("data").withFileExtension (juce::Uuid().toString());

#if JUCE_LINUX
    setenv ("XDG_DATA_HOME", dataHome.getFullPathName().toRawUTF8(), 1);
#endif

    prepareDisplay();
    const juce::ScopedJuceInitialiser_GUI initialiser;
    const auto result = RUN_ALL_TESTS();

    dataHome.deleteRecursively();
    return result;
}
