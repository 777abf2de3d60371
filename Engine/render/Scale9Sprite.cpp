/*
 * Draws a picture as a grid of three by three parts, each stretched on its own by drawPart().
 * cut() divides one axis at a time, and draw() pairs the columns of one result with the rows of
 * the other.
 */
#include "Engine/render/Scale9Sprite.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Where the three slices of one axis begin and end, in the picture and in the content.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> content;
};

// A picture 30 long with its middle from 10 to 20 is cut at 0, 10, 20, 30; content 100 long is cut
// at 0, 10, 90, 100. Content 10 long halves both ends to 5 and leaves an empty middle, which
// drawPart() skips.
Cuts cut(float pictureLength, float middleStart, float middleEnd, float contentLength) {
    // The head is clamped first because it is the lower limit for the middle's end, so bad insets
    // cannot give a slice a negative length.
    const float head = std::clamp(middleStart, 0.f, pictureLength);
    const float tail = pictureLength - std::clamp(middleEnd, head, pictureLength);
    const float shrink = head + tail > contentLength ? contentLength / (head + tail) : 1;
    return {{0, head, pictureLength - tail, pictureLength},
            {0, head * shrink, contentLength - tail * shrink, contentLength}};
}

}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& file, Rect capInsets) {
    return makeWith<Scale9Sprite>([&](Scale9Sprite& sprite) {
        sprite.setCapInsets(capInsets);
        return sprite.initWithFile(file);
    });
}

void Scale9Sprite::draw(Renderer& renderer, const Mat4& toWorld) {
    const Rect& picture = getSpriteFrame().rect;
    const Size size = getContentSize();
    const Rect middle = capInsets == Rect() ? Rect(picture.size.toVec2() / 3, picture.size / 3) : capInsets;
    const Cuts across = cut(picture.size.width, middle.minX(), middle.maxX(), size.width);
    const Cuts down = cut(picture.size.height, middle.minY(), middle.maxY(), size.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source(picture.minX() + across.source[column], picture.minY() + down.source[row],
                              across.source[column + 1] - across.source[column],
                              down.source[row + 1] - down.source[row]);
            // Rows count down from the top but y counts up: in content 100 high, a top row of 10
            // lies at y 90.
            const Rect place(across.content[column], size.height - down.content[row + 1],
                             across.content[column + 1] - across.content[column],
                             down.content[row + 1] - down.content[row]);
            drawPart(renderer, source, place, toWorld);
        }
    }
}

}  // namespace engine
