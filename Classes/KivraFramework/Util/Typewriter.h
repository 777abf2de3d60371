#pragma once

#include <cstddef>
#include <string>

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

// Types `text` into `label`, one character every twentieth of a second, on a schedule of `owner` under `key`. It takes
// the place of whatever was being typed under that key. `position` counts the characters and must outlive the typing.
void typeText(engine::Node* owner, const std::string& key, engine::ui::Text* label, const std::string& text,
              std::size_t& position);
