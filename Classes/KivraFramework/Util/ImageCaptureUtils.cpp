/*
 * Draws nodes into an off-screen canvas by giving each a temporary pose and putting its own back
 * afterwards. The public methods choose the canvas size and the pose; `capture` makes and opens
 * the canvas, has `drawPosed` draw the nodes in list order, and closes it. A single node at a
 * small scale takes a detour: it is captured at double size, and `halved` draws that onto the
 * final canvas. When `createCanvas` refuses a size, its null travels back through these steps to
 * the caller.
 */
#include "Classes/KivraFramework/Util/ImageCaptureUtils.h"

#include <algorithm>
#include <functional>

#include "Engine/render/Renderer.h"
#include "Engine/scene/Director.h"

using namespace engine;

namespace {

// Half of a 50 by 50 margin, which is why that margin centres the node: content 100 wide makes a
// canvas of 150, and the node's middle lies at 50 + 25 = 75.
constexpr Vec2 kNodeInset{25, 25};
// Below this scale filtering skips pixels and outlines break up, so the picture is drawn at twice its size and halved.
constexpr float kSmallestSmoothScale = 0.5f;

RenderTexture* createCanvas(Size size) {
    // A side that is whole but for rounding must not lose a pixel.
    constexpr float kSlack = 0.001f;
    // Turns away a negative side or one beyond kMaxImageSide before a texture is made.
    if (!Rect(0, 0, kMaxImageSide, kMaxImageSide).contains(size.toVec2())) return nullptr;
    return RenderTexture::create(size.width + kSlack, size.height + kSlack, RenderTexture::Buffers::ColorDepthStencil);
}

// Just the scale, the position, the anchor and the flag that ignores the anchor are saved, so
// `pose` may change nothing else. `toCanvas` stands in for the parent's transform. The two scales
// are kept apart because a node may be stretched in one direction.
void drawPosed(Node* node, const std::function<void(Node*)>& pose, const Mat4& toCanvas) {
    const Vec2 scale(node->getScaleX(), node->getScaleY());
    const bool ignoresAnchor = node->isIgnoreAnchorPointForPosition();
    const Vec2 position = node->getPosition();
    const Vec2 anchor = node->getAnchorPoint();

    pose(node);
    node->visit(*Renderer::getInstance(), toCanvas);

    node->setScale(scale.x, scale.y);
    node->setIgnoreAnchorPointForPosition(ignoresAnchor);
    node->setPosition(position);
    node->setAnchorPoint(anchor);
}

// `zoom` enlarges canvas and drawing alike, so `pose` can work in unzoomed points. The zoomed size
// is what has to pass createCanvas. Null nodes are skipped, and a list without nodes still gives a
// canvas filled with `background`.
RenderTexture* capture(const std::vector<Node*>& nodes, Size size, Color4F background,
                       const std::function<void(Node*)>& pose, float zoom = 1) {
    RenderTexture* canvas = createCanvas(size * zoom);
    if (!canvas) return nullptr;
    canvas->beginWithClear(background);
    for (Node* node : nodes)
        if (node) drawPosed(node, pose, makeTransform({}, {}, {zoom, zoom}));
    canvas->end();
    return canvas;
}

RenderTexture* halved(RenderTexture* large, Size size) {
    RenderTexture* canvas = large ? createCanvas(size) : nullptr;
    if (!canvas) return nullptr;
    large->setScale(0.5f);
    // A quarter of the large side is the middle of the halved canvas: 300 wide gives 150 / 2 = 75,
    // the middle of 150.
    large->setPosition(large->getTexture()->getContentSize().middle() / 2);
    canvas->drawNode(large);
    return canvas;
}

// The scale at which the screen covers `size`.
float coveringScale(Size size) {
    const Size visible = Director::getInstance()->getVisibleSize();
    return std::max(size.width / visible.width, size.height / visible.height);
}

}  // namespace

RenderTexture* ImageCaptureUtils::captureNodeImage(Node* node, Vec2 offset, float scale, Size margin,
                                                   Color4F background) {
    if (!node) return nullptr;
    const Size content = node->getContentSize() * scale;
    const Size size = content + margin;
    const auto pose = [&](Node* posed) {
        posed->setScale(scale);
        posed->setAnchorPoint(kAnchorMiddle);
        posed->setPosition(content.middle() + offset + kNodeInset);
    };
    if (scale >= kSmallestSmoothScale) return capture({node}, size, background, pose);
    // Content 100 wide at scale 0.4 with margin 50 needs a canvas of 90; it is drawn on one of 180
    // and then halved.
    return halved(capture({node}, size, background, pose, 2), size);
}

RenderTexture* ImageCaptureUtils::captureNodeImage(Node* node, Size size, Vec2 offset, Size margin,
                                                   Color4F background) {
    if (!node) return nullptr;
    const Size content = node->getContentSize();
    // The smaller ratio lets both sides fit: content of 200 by 100 in 100 by 100 gets 0.5 and
    // fills 100 by 50. The margin is added on top of that.
    const float scale = std::min(size.width / content.width, size.height / content.height);
    return captureNodeImage(node, offset, scale, margin, background);
}

RenderTexture* ImageCaptureUtils::captureScreenWithSize(const std::vector<Node*>& nodes, Size size) {
    // With a visible screen of 1000 by 500 and `size` 250 by 250, the covering scale is 0.5, the
    // canvas 500 by 500 and the offset (-250, 0), which cuts 250 from the left and as much from
    // the right.
    const Size canvas = size / coveringScale(size);
    const Vec2 offset = (canvas - Director::getInstance()->getVisibleSize()).middle();
    return capture(nodes, canvas, {}, [&](Node* node) {
        node->setIgnoreAnchorPointForPosition(false);
        node->setAnchorPoint({});
        node->setPosition(offset);
    });
}

RenderTexture* ImageCaptureUtils::captureScreen(const std::vector<Node*>& nodes, Size size, bool keepScale) {
    return capture(nodes, size, {}, [&](Node* node) {
        node->setIgnoreAnchorPointForPosition(false);
        // This replaces the node's own scale for the shot. Anchor and position are both in the
        // middle, so what does not fit is cut evenly from opposite sides.
        node->setScale(keepScale ? 1 : coveringScale(size));
        node->setAnchorPoint(kAnchorMiddle);
        node->setPosition(size.middle());
    });
}
