#pragma once

#include <functional>
#include <ostream>

#include "Engine/render/Image.h"
#include "Engine/render/Sprite.h"
#include "Tests/Support/Stage.h"

// A stage with a screen behind it, off any display, for tests that read pixels. The screen starts black, with one
// pixel a point.
class GLStage : public Stage {
public:
    explicit GLStage(int width = 320, int height = 240);

    // Draws the scene.
    engine::Image* shot();
    // Draws the scene and gives one pixel, counted from the bottom left.
    engine::Color4B pixel(int x, int y) { return pixelOf(shot(), x, y); }

    static engine::Color4B pixelOf(const engine::Image* image, int x, int y) {
        return image->getPixel(x, image->getHeight() - 1 - y);
    }
};

constexpr engine::Color4B kClear{0, 0, 0, 0};
constexpr engine::Color4B kSolidBlack{0, 0, 0, 255};
constexpr engine::Color4B kSolidWhite{255, 255, 255, 255};
constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};

// Pictures made by a function of the pixel, counted from the bottom left.
using Painter = std::function<engine::Color4B(int x, int y)>;
engine::Image* paintImage(int width, int height, const Painter& painter);
engine::Sprite* paintSprite(int width, int height, const Painter& painter);
engine::Sprite* paintSprite(int width, int height, engine::Color4B color);

// The greatest difference between two colours' channels.
int colorDistance(engine::Color4B a, engine::Color4B b);

namespace engine {

inline void PrintTo(Color4B c, std::ostream* out) { *out << +c.r << ',' << +c.g << ',' << +c.b << ',' << +c.a; }

}  // namespace engine
