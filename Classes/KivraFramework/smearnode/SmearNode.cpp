// Stamping, and the count of what it has covered.
#include "Classes/KivraFramework/smearnode/SmearNode.h"

#include <cmath>

#include "Classes/KivraFramework/smearnode/support/SmearMath.h"
#include "Engine/render/TextureCache.h"

using namespace engine;

SmearNode* SmearNode::create(const Sprite* target, const Sprite* paint) { return make<SmearNode>(target, paint); }

SmearNode* SmearNode::create(const std::string& targetFile, const std::string& paintFile) {
    return create(Sprite::create(targetFile), Sprite::create(paintFile));
}

SmearNode::~SmearNode() {
    // Both sprites are let go before the purge, so that textures held by nothing else count as
    // unused. The purge covers the whole shared cache.
    targetSprite = nullptr;
    paintSprite = nullptr;
    TextureCache::getInstance()->removeUnusedTextures();
}

bool SmearNode::init(const Sprite* target, const Sprite* paint) {
    if (!target || !paint) return false;
    const Size size = target->getContentSize();
    if (!initWithSize(size.width, size.height, Buffers::Color)) return false;

    setCanvaSize(size);
    initShader();
    setPaint(paint->getTexture(), PAINT);
    setTarget(target->getTexture());
    // Coverage is measured over the whole target until a caller narrows the rectangle.
    setPercentRect({{}, size});
    return true;
}

void SmearNode::draw(const Vec2& point) { SmearNode::draw(std::vector{point}); }

void SmearNode::draw(const Vec2& from, const Vec2& to) {
    constexpr float kStampsPerBrushWidth = 4;
    // A brush 40 wide at scale 0.5 gives 20 / 4 = 5, cut to a whole number. A positive
    // `interpolateValue` takes precedence.
    const int byBrush = paintSprite->getContentSize().width * paintSprite->getScaleX() / kStampsPerBrushWidth;
    SmearNode::draw(smearMath::interpolate(from, to, interpolateValue > 0 ? interpolateValue : byBrush));
}

// Takes world points and drops those outside the canvas; the others are converted to its own
// space.
void SmearNode::draw(std::vector<Vec2> points) {
    // The coverage delegate may let go of this node.
    const RefPtr<SmearNode> held(this);
    for (const Vec2 point : points)
        if (getSprite()->containsWorldPoint(point)) stamp(getSprite()->convertToNodeSpace(point));
}

void SmearNode::stamp(Vec2 point) {
    // Coverage comes before the drawing, so the delegate hears of a stamp that is not on the
    // canvas yet. Only the stamp's centre is counted, whatever the size of the brush.
    if (percentEnabled) updateDrawStatus(point);
    bindPaintPosition(point);
    paintSprite->setPosition(point);
    drawNode(paintSprite);
}

// Stamps the whole target picture at once by lending its texture to the brush, then puts the brush
// back. As a single stamp, it adds one cell to the coverage at most.
void SmearNode::drawSelf() {
    const RefPtr<SmearNode> held(this);
    const SpriteFrame keptBrush = paintSprite->getSpriteFrame();
    const float keptHardness = paintHardness;
    const PaintType keptType = paintType;

    setPaint(targetSprite->getTexture(), PAINT);
    setPaintHardness(1);
    stamp(targetSprite->getContentSize().middle());

    // The frame is put back directly, since setPaint() takes just a texture and the brush may be a
    // part of one. The texture then has to be bound again.
    paintSprite->setSpriteFrame(keptBrush);
    bindPaintTexture();
    // In this order, or a hard eraser would stop erasing.
    setPaintHardness(keptHardness);
    setPaintType(keptType);
}

void SmearNode::clearSelf() {
    getSprite()->setOpacity(255);
    getSprite()->setColor(kWhite);
    // Wipes the canvas without calling resetPercentage(), so a caller who wants the coverage to
    // start over must do that too.
    clear({});
}

void SmearNode::setPercentRect(Rect rect) {
    percentRect = rect;
    setPerCellSize(rect.size / kGridSide);
    paintedCells.reset();
}

void SmearNode::resetPercentage() {
    paintedCount = 0;
    paintedCells.reset();
}

void SmearNode::updateDrawStatus(Vec2 point) {
    if (!percentRect.contains(point)) return;
    const float column = std::floor((point.x - percentRect.minX()) / cellSize.width);
    const float row = std::floor((point.y - percentRect.minY()) / cellSize.height);
    // A point on the far edge gives a column or row of kGridSide, one too many. Written as a
    // negation, the test also turns away the NaN that a zero cell size can produce, before it is
    // cast to an index.
    if (!(column >= 0 && column < kGridSide && row >= 0 && row < kGridSide)) return;

    // Cells are numbered row by row: column 2 of row 1 is kGridSide + 2.
    const std::size_t cell = row * kGridSide + column;
    if (paintedCells[cell]) return;
    // Marked before the delegate is called, so painting over a cell again neither counts nor
    // reports it. The delegate receives a fraction, not a percentage.
    paintedCells.set(cell);
    fire(percentDelegate, float(++paintedCount) / paintedCells.size());
}
