#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/core/Geometry.h"
#include "Engine/core/TextTree.h"

namespace engine {

// What the readers of armatures, atlases and skeletons share. A mistake gives a harmless value, so a reader can go
// straight on and ask failed() at its end; only the first mistake is logged.
class FigureReader {
public:
    // The file's lines. Mistakes are reported under its name from here on.
    std::vector<TextTree> open(const std::string& name);

    void fail(const TextTree& line, std::string_view why);
    bool failed() const { return hasFailed; }

    // Whether the line is `keyword NAME` with none but the `allowed` flags and keys. Anything else is a mistake.
    bool expect(const TextTree& line, std::string_view keyword, std::initializer_list<std::string_view> allowed);

    // The value of a key that must hold `count` numbers; nothing if the line lacks the key.
    std::optional<std::vector<float>> numbers(const TextTree& line, std::string_view key, std::size_t count);
    float number(const TextTree& line, std::string_view key, float fallback);
    Vec2 point(const TextTree& line, std::string_view key, Vec2 fallback = {});
    Size size(const TextTree& line, std::string_view key, Size fallback = {});

    static bool hasFlag(const TextTree& line, std::string_view flag);
    // "a,b,c"
    static std::vector<std::string> list(const std::string& text, char separator = ',');

    std::string fileName;

private:
    bool hasFailed = false;
};

}  // namespace engine
