/*
 * Turns a language code into an ordered list of search folders and a table of texts. The folders
 * are set first, so that the table is then read in the chosen language. The choice is kept in
 * Settings, which is also where the language is read back from.
 */
#include "Classes/KivraFramework/Localization.h"

#include <algorithm>
#include <utility>

#include "Classes/KivraFramework/ConfigTable.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Application.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace kivraFramework {

Localization::Localization() {
    _initSearchPath();
    loadResouce();
}

void Localization::_initSearchPath() { useLanguage(Application::getCurrentLanguageCode()); }

void Localization::useLanguage(const std::string& code) {
    // Any code but "zh" falls back to English, so the setting and the folder name only ever take
    // these two values.
    const std::string language = code == "zh" ? "zh" : "en";
    Settings::getInstance()->setString(KEY_LANHUAGE, language);
    basePaths = {"res-normal-" + language, "res-normal", "fonts"};
    logDebug("Localization::_initSearchPath() pLanuageCode =  {}", language);
    logDebug("Localization::_initSearchPath() searchPath =  {}", basePaths.front());
    FileUtils::getInstance()->setSearchPaths(basePaths);
}

void Localization::setLanguage(const std::string& code) {
    useLanguage(code);
    // useLanguage() has just replaced the search paths, so each sub-folder must be added again.
    // The list is emptied first, or addSearchPath() would take each one for a duplicate and skip
    // it.
    for (const std::string& subPath : std::exchange(subPaths, {})) addSearchPath(subPath);
    loadResouce();
}

std::string Localization::getLanguageCode() const { return Settings::getInstance()->getString(KEY_LANHUAGE); }

// One sub-folder adds a path for each base: in English "/csb" gives "res-normal-en/csb",
// "res-normal/csb" and "fonts/csb", in that order. A repeated sub-folder is ignored.
void Localization::addSearchPath(const std::string& subPath) {
    if (std::ranges::find(subPaths, subPath) != subPaths.end()) return;
    subPaths.push_back(subPath);
    for (const std::string& base : basePaths) searchIn(base + subPath);
}

// An empty list changes nothing. Otherwise the bases form the outer loop, so all sub-folders of
// the language's folder are added before those of the shared one.
void Localization::setSearchPaths(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    subPaths = paths;
    FileUtils::getInstance()->setSearchPaths({});
    for (const std::string& base : basePaths)
        for (const std::string& subPath : subPaths) searchIn(base + subPath);
}

void Localization::searchIn(const std::string& path) const {
    logDebug("Localization::_initSearchPath() paths = {}", path);
    FileUtils::getInstance()->addSearchPath(path);
}

void Localization::loadResouce() {
    // emplace() does not overwrite, so texts of the previous language would survive without this.
    // For the same reason the first of two rows with one id wins.
    strings.clear();
    forEachTableRow("config/strings.csv", [this](CSVParse* table, int row) {
        strings.emplace(table->getInt(row, "id"), table->getDatas(row, "info"));
    });
}

const std::string& Localization::getString(int id) const {
    static const std::string none = "none";
    if (const auto entry = strings.find(id); entry != strings.end()) return entry->second;
    logError("Localization--> can't find string by id : {}, please check config table.", id);
    return none;
}

std::string Localization::numberInText(unsigned value) const {
    std::string text = std::to_string(value);
    if (isLanguageCode_ZH()) numARtoZH(value, text);
    return text;
}

}  // namespace kivraFramework
