/*
 * Gives tests a windowless screen to draw on and read back, and pictures computed pixel by pixel.
 * The constructor creates the one view that shot() later renders the director's scene into and
 * reads from, so a stage must exist before a shot. The painters go from bitmap to image to texture
 * to sprite.
 */
#include "Tests/Support/GLStage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Engine/platform/GLView.h"

using namespace engine;

GLStage::GLStage(int width, int height) {
    GLView* view = GLView::create("test", {.width = width, .height = height, .windowless = true});
    if (!view) std::abort();
    view->setDesignResolutionSize(view->getFrameSize());
}

Image* GLStage::shot() {
    GLView::getInstance()->render([](Renderer& renderer) { Director::getInstance()->draw(renderer); });
    return GLView::getInstance()->readPixels();
}

Image* paintImage(int width, int height, const Painter& painter) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The painter counts rows from the bottom: in a height of 4, bitmap row 0 asks it for
            // y = 3.
            const Color4B color = painter(x, height - 1 - y);
            std::memcpy(bitmap.at(x, y), &color, sizeof color);
        }
    }
    return Image::create(std::move(bitmap));
}

Sprite* paintSprite(int width, int height, const Painter& painter) {
    return Sprite::createWithTexture(Texture2D::createWithImage(paintImage(width, height, painter)));
}

Sprite* paintSprite(int width, int height, Color4B color) {
    return paintSprite(width, height, [color](int, int) { return color; });
}

int colorDistance(Color4B a, Color4B b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}
