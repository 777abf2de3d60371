// Where a node stands, and how it is drawn.
#include <algorithm>

#include "Engine/scene/Node.h"

namespace engine {

// The setters down to setContentSize drop the cached matrix, and the next getNodeToParentTransform
// rebuilds it. A new field that feeds the matrix needs the same reset, or the node goes on
// standing at its old place.
void Node::setPosition(Vec2 value) {
    position = value;
    transform.reset();
}

void Node::setScale(float x, float y) {
    scale = {x, y};
    transform.reset();
}

void Node::setRotationSkew(float x, float y) {
    rotation = {x, y};
    transform.reset();
}

void Node::setAnchorPoint(Vec2 value) {
    anchor = value;
    transform.reset();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoresAnchor = ignore;
    transform.reset();
}

void Node::setContentSize(Size size) {
    contentSize = size;
    transform.reset();
}

const Mat4& Node::getNodeToParentTransform() const {
    if (!transform) {
        const Vec2 pivot = getAnchorPointInPoints();
        Mat4 m = makeTransform(ignoresAnchor ? position + pivot : position, rotation, scale);
        // The matrix so far turns and scales about the anchor. Mapping -pivot through it finds
        // where the local origin lands: position (100, 50), pivot (10, 10) and scale 2 without
        // rotation give (80, 30).
        const Vec2 origin = transformPoint(m, -pivot);
        m[3] = {origin.x, origin.y, 0, 1};
        transform = m;
    }
    return *transform;
}

Mat4 Node::getNodeToWorldTransform() const {
    return parent ? parent->getNodeToWorldTransform() * getNodeToParentTransform() : getNodeToParentTransform();
}

Vec2 Node::convertToWorldSpace(Vec2 local) const { return transformPoint(getNodeToWorldTransform(), local); }

Vec2 Node::convertToNodeSpace(Vec2 world) const { return transformPoint(invert(getNodeToWorldTransform()), world); }

Rect Node::getBoundingBox() const { return transformRect(getNodeToParentTransform(), {{}, contentSize}); }

Rect Node::getWorldBoundingBox() const {
    return parent ? transformRect(parent->getNodeToWorldTransform(), getBoundingBox()) : getBoundingBox();
}

void Node::setOpacity(int value) { opacity = std::clamp(value, 0, 255); }

Color4F Node::getDisplayedColor() const {
    const Color4F own = toColor4F(withAlpha(color, opacity));
    // The climb ends at the first parent that does not cascade. The factors multiply, so half
    // opacity under half opacity shows as a quarter.
    if (!parent || !parent->cascades) return own;
    const Color4F above = parent->getDisplayedColor();
    return {own.r * above.r, own.g * above.g, own.b * above.b, own.a * above.a};
}

void Node::visit(Renderer& renderer, const Mat4& parentToWorld) {
    // A node of opacity 0 takes its whole subtree with it if it cascades; otherwise its children
    // may still show, so the visit goes on.
    if (visible && (opacity > 0 || !cascades)) drawWithChildren(renderer, parentToWorld * getNodeToParentTransform());
}

void Node::drawWithChildren(Renderer& renderer, const Mat4& toWorld) {
    // Relies on children being sorted by zOrder. Those below 0 are drawn behind the node, and the
    // same iterator carries on with the rest after draw.
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child) (*child)->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; child != children.end(); ++child) (*child)->visit(renderer, toWorld);
}

}  // namespace engine
