/*
 * Reveals a text through a repeating schedule that the typing itself cancels when done.
 */
#include "Classes/KivraFramework/Util/Typewriter.h"

#include <utf8.h>

#include "Engine/ui/Text.h"

using namespace engine;

namespace {

constexpr float kSecondsPerCharacter = 0.05f;

}  // namespace

void typeText(Node* owner, const std::string& key, ui::Text* label, const std::string& text, std::size_t& position) {
    // Whole code points are cut, never bytes, so no prefix ends inside a character.
    const std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text));
    const auto typeNext = [=, &position, label = WeakRef<ui::Text>(label)](float) {
        // "ab" shows "", "a" and "ab"; the fourth tick finds position 3 and stops. A label that
        // has died stops it too.
        if (!label || position > characters.size()) return owner->unschedule(key);
        label->setString(utf8::utf32to8(characters.substr(0, position++)));
    };
    position = 0;
    owner->unschedule(key);
    owner->schedule(typeNext, kSecondsPerCharacter, key);
}
