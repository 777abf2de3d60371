/*
 * Draws one set of specks twice, first into a small RenderTexture and then into the view's frame,
 * so that the driver meets both kinds of target.
 */
#include "Engine/platform/Rehearsal.h"

#include "Engine/platform/GLView.h"
#include "Engine/render/RenderTexture.h"
#include "Engine/render/Renderer.h"

namespace engine {
namespace {

constexpr Rect kSpeck{0, 0, 8, 8};
constexpr Color4F kTint{1, 1, 1, 1};

RefPtr<Texture2D> makeTexture(int width, int height, std::uint8_t alpha) {
    // Colour and alpha bytes get the same value, which is white in premultiplied form: 128 is
    // white at half strength.
    Bitmap pixels(width, height);
    std::ranges::fill(pixels.bytes, alpha);
    return makeRef<Texture2D>(std::move(pixels));
}

void drawSpecks(Renderer& renderer) {
    const auto draw = [&](Texture2D* texture, BlendFunc blend = kBlendNormal) {
        renderer.drawPicture({texture, blend}, texture->getRect(), kSpeck, kTint, kIdentity);
    };
    // Whether each side is a power of two makes a difference to the code.
    for (const int width : {3, 4})
        for (const int height : {3, 4}) draw(makeTexture(width, height, 128));

    const RefPtr<Texture2D> translucent = makeTexture(3, 3, 128);
    draw(translucent, kBlendAdditive);
    draw(makeTexture(3, 3, 255));
    renderer.fillRect(kSpeck, kTint, kIdentity);
    // The threshold is 0, so the stencil's alpha of 128 passes and the clipped speck really gets
    // drawn.
    renderer.drawClipped([&] { draw(translucent); }, 0, false, [&] { draw(translucent); });
}

}  // namespace

void rehearseDrawing() {
    RenderTexture* canvas =
        RenderTexture::create(kSpeck.size.width, kSpeck.size.height, RenderTexture::Buffers::ColorDepthStencil);
    // Without a canvas the view's turn is skipped as well.
    if (!canvas) return;
    canvas->begin();
    drawSpecks(*Renderer::getInstance());
    canvas->end();
    GLView::getInstance()->render(drawSpecks);
}

}  // namespace engine
