#pragma once

#include <optional>
#include <string>

#include "Classes/KivraFramework/Localization.h"

// The text of that id, in the current language.
inline std::string localized(int id) { return kivraFramework::Localization::getInstance()->getString(id); }

// A record's text: either an id, which follows a change of language, or fixed words.
class LocalizedText {
public:
    LocalizedText() = default;
    explicit LocalizedText(int id) : id(id) {}
    explicit LocalizedText(std::string words) : words(std::move(words)) {}

    std::string get() const { return id ? localized(*id) : words; }

private:
    std::optional<int> id;
    std::string words;
};
