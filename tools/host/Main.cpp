/*
 * Loads the plug-in named by the first argument, applies the options and chooses a job by the
 * arguments left over. Two paths render a file; none opens the editor while the loop plays or,
 * without a display, renders the loop to disk. A failure in these steps is an exception, which
 * main() prints before it returns 1. The host lives inside run(), so the plug-in is gone before
 * JUCE shuts down.
 */
#include "tools/host/Display.h"
#include "tools/host/EditorWindow.h"
#include "tools/host/FileRenderer.h"
#include "tools/host/LoopPlayer.h"

#include <iostream>

namespace
{
constexpr auto usage = "expected [in.wav out.wav] [--tempo BPM] [--set ID=VALUE]...";
constexpr double minTempo = 10.0, maxTempo = 1000.0;

// An absolute path is kept as it is; a relative one starts at the working directory.
juce::File toFile (const juce::String& path) { return juce::File::getCurrentWorkingDirectory().getChildFile (path); }

// The number has to use up the whole text: "120" passes, while "120x" leaves the x unread and is
// refused, as is an empty text.
double toNumber (const juce::String& text)
{
    auto end = text.getCharPointer();
    const auto number = juce::CharacterFunctions::readDoubleValue (end);

    if (text.isEmpty() || ! end.isEmpty() || ! std::isfinite (number))
        throw HostError ("\"" + text + "\" is not a number");

    return number;
}

/** Applies the options, and returns the other arguments. */
juce::StringArray applyOptions (const juce::StringArray& arguments, PluginHost& host)
{
    juce::StringArray others;

    for (int i = 0; i < arguments.size(); ++i)
    {
        if (arguments[i] == "--tempo")
        {
            // After the last argument JUCE yields an empty string, which toNumber() refuses.
            host.tempo = toNumber (arguments[++i]);

            if (host.tempo < minTempo || host.tempo > maxTempo)
                throw HostError ("the tempo goes from " + juce::String (minTempo) + " to " + juce::String (maxTempo));
        }
        else if (arguments[i] == "--set" && arguments[i + 1].containsChar ('='))
        {
            // A --set that no ID=VALUE follows does not get here but ends in the usage error
            // below.
            const auto setting = arguments[++i];
            host.setRawValue (setting.upToFirstOccurrenceOf ("=", false, false),
                              (float) toNumber (setting.fromFirstOccurrenceOf ("=", false, false)));
        }
        else if (arguments[i].startsWith ("--"))
        {
            throw HostError (usage);
        }
        else
        {
            others.add (arguments[i]);
        }
    }

    return others;
}

void run (const juce::File& pluginFile, const juce::StringArray& arguments, bool hasDisplay)
{
    PluginHost host (pluginFile);
    const auto files = applyOptions (arguments, host);

    if (files.size() == 2)
    {
        renderFile (host, toFile (files[0]), toFile (files[1]));
    }
    else if (! files.isEmpty())
    {
        throw HostError (usage);
    }
    else if (hasDisplay)
    {
        // Destruction runs backwards: the window deletes the editor, then the player stops
        // processing, and the host goes last.
        const LoopPlayer player (host, LoopPlayer::Output::defaultDevice);
        const EditorWindow window (host.getPlugin());
        juce::MessageManager::getInstance()->runDispatchLoop();
    }
    else
    {
        // For /build/vst/x.so this is /build/demo.wav, next to the plug-in's folder and not inside
        // it.
        const auto output = pluginFile.getParentDirectory().getSiblingFile ("demo.wav");
        renderDemoLoop (host, output);
        std::cout << output.getFullPathName() << '\n';
    }
}
} // namespace

/** quorrix-host PLUGIN [in.wav out.wav] [--tempo BPM] [--set ID=VALUE]... */
int main (int argc, char** argv)
{
    const auto hasDisplay = prepareDisplay();
    const juce::ScopedJuceInitialiser_GUI initialiser;
    juce::StringArray arguments;

    for (int i = 2; i < argc; ++i)
        arguments.add (juce::String::fromUTF8 (argv[i]));

    try
    {
        if (argc < 2)
            throw HostError ("the first argument is the plug-in file");

        run (toFile (juce::String::fromUTF8 (argv[1])), arguments, hasDisplay);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
