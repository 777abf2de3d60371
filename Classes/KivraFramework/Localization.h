#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/KivraFramework/SingleTon.h"

inline constexpr const char* KEY_LANHUAGE = "languageCode";

namespace kivraFramework {

// Chooses the language, "en" or "zh", and keeps the texts by id. Every asset is looked for in the language's folder
// first, then in the shared one. Each run starts in the device's language.
class Localization : public SingleTon<Localization> {
public:
    // Also looks in this sub-folder, such as "/csb", of each base folder.
    void addSearchPath(const std::string& subPath);
    // Looks only in these sub-folders, and no longer in the base folders themselves.
    void setSearchPaths(const std::vector<std::string>& subPaths);

    // From now on assets and texts come in this language. The sub-folders stay.
    void setLanguage(const std::string& code);
    std::string getLanguageCode() const;
    bool isLanguageCode_ZH() const { return getLanguageCode() == "zh"; }

    void loadResouce();
    // "none" for an unknown id. The reference lasts until the language changes.
    const std::string& getString(int id) const;
    // A number within a sentence: Chinese numerals in Chinese, digits otherwise.
    std::string numberInText(unsigned value) const;

    static void numARtoZH(unsigned value, std::string& out);
    static void SectionToChinese(unsigned section, std::string& out);
    static int numZHtoAR(const std::string& text);
    // A digit's value, or -1.
    static int ChineseToValue(const std::string& character);
    // A unit's value, and whether it closes a section of four digits. Anything else is 1 and leaves the flag alone.
    static int ChineseToUnit(const std::string& character, bool& sectionUnit);

private:
    friend class SingleTon<Localization>;
    Localization();

    void _initSearchPath();
    void useLanguage(const std::string& code);
    void searchIn(const std::string& path) const;

    std::vector<std::string> basePaths;
    std::vector<std::string> subPaths;
    std::unordered_map<int, std::string> strings;
};

}  // namespace kivraFramework
