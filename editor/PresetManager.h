#pragma once

#include <string>
#include <vector>

class ParameterManager;

/** Lists the files in the preset folder, once, when it is constructed. It never opens one. All texts are UTF-8. */
class PresetManager
{
public:
    /** Creates `<application data>/<companyName>/presets/<productName>` if nothing is there. A folder that can be
        neither created nor read gives an empty list.
    */
    PresetManager (ParameterManager*, const std::string& productName, const std::string& companyName,
                   std::string suffix);

    /** Full paths in ascending byte order. */
    const std::vector<std::string>& getList() const noexcept { return list; }

    /** An entry's file name without the suffix and the one character before that. */
    std::string getPresetName (const std::string& entry) const;

    const std::string suffix;
    const std::string presetFolder;
    const std::string currentPresetName { "Default" };

private:
    void createList();
    void fillList (const std::string& folder);
    bool isCorrectSuffix (const std::string& fileName) const;

    std::vector<std::string> list;
};
