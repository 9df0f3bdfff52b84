/*
 * Finds the preset files once, at construction: it locates or creates the product's folder, walks
 * it and its subfolders, and sorts the collected paths. Paths travel as UTF-8 strings, with '/'
 * before each name found, and turn into file system paths only where a folder is opened. The walk
 * takes its errors as codes, so an unreadable folder shortens the list instead of throwing.
 */
#include "editor/PresetManager.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
#if JUCE_WINDOWS
fs::path toPath (const std::string& utf8) { return juce::String (utf8).toWideCharPointer(); }
std::string toUtf8 (const fs::path& path) { return juce::String (path.c_str()).toStdString(); }
fs::file_status statusOf (const fs::directory_entry& entry, std::error_code& error) { return entry.status (error); }
#else
fs::path toPath (const std::string& utf8) { return utf8; }
std::string toUtf8 (const fs::path& path) { return path.native(); }

/** Does not follow links, so the walk cannot loop. */
fs::file_status statusOf (const fs::directory_entry& entry, std::error_code& error)
{
    return entry.symlink_status (error);
}
#endif

juce::File getApplicationDataFolder()
{
#if JUCE_WINDOWS
    return juce::File::getSpecialLocation (juce::File::commonApplicationDataDirectory);
#elif JUCE_MAC
    return { "/Library/Application Support" };
#else
    const auto dataHome = juce::SystemStats::getEnvironmentVariable ("XDG_DATA_HOME", {});
    // The variable counts only if it holds an absolute path; when it is unset or relative, the
    // default below the home folder is used.
    return { dataHome.startsWithChar ('/') ? dataHome : "~/.local/share" };
#endif
}

std::string findOrCreateFolder (const std::string& companyName, const std::string& productName)
{
    const auto folder = getApplicationDataFolder()
                            .getChildFile (juce::String (companyName))
                            .getChildFile ("presets")
                            .getChildFile (juce::String (productName));

    if (! folder.exists())
        folder.createDirectory();

    return folder.getFullPathName().toStdString();
}
} // namespace

PresetManager::PresetManager (ParameterManager*, const std::string& productName, const std::string& companyName,
                              std::string presetSuffix)
    : suffix (std::move (presetSuffix)),
      presetFolder (findOrCreateFolder (companyName, productName))
{
    createList();
}

void PresetManager::createList()
{
    fillList (presetFolder);
    std::sort (list.begin(), list.end());
}

void PresetManager::fillList (const std::string& folder)
{
    std::error_code error;

    for (fs::directory_iterator entry (toPath (folder), error), end; ! error && entry != end; entry.increment (error))
    {
        // A separate code for each entry: a failed status matches neither case below, so that
        // entry is skipped and the walk goes on.
        std::error_code unreadable;
        const auto status = statusOf (*entry, unreadable);
        const auto name = toUtf8 (entry->path().filename());

        if (fs::is_directory (status))
            fillList (folder + "/" + name);
        else if (fs::is_regular_file (status) && isCorrectSuffix (name))
            list.push_back (folder + "/" + name);
    }
}

bool PresetManager::isCorrectSuffix (const std::string& fileName) const
{
    // Strictly longer, so a file named exactly like the suffix is not listed.
    return fileName.size() > suffix.size() && fileName.ends_with (suffix);
}

std::string PresetManager::getPresetName (const std::string& entry) const
{
    // With the suffix xyz, /a/Warm.xyz loses 4 characters and then its folder, leaving Warm. The
    // minimum keeps the unsigned subtraction from wrapping for a shorter entry, which yields an
    // empty name.
    const auto stem = entry.substr (0, entry.size() - std::min (entry.size(), suffix.size() + 1));
    const auto lastSlash = stem.rfind ('/');

    return lastSlash == std::string::npos ? stem : stem.substr (lastSlash + 1);
}
