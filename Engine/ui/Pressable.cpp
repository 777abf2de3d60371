/*
 * Animates a press by drawing the widget smaller and lower. A change of highlight starts a timer
 * that moves depth towards 1 or back to 0, and visit turns depth into an extra transform.
 */
#include "Engine/ui/Pressable.h"

#include <algorithm>

namespace engine::ui {
namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kShrink = 0.08f;
constexpr float kDrop = 3;
const char* const kSinkKey = "Pressable::sink";

}  // namespace

Pressable::Pressable() { setTouchEnabled(true); }

void Pressable::visit(Renderer& renderer, const Mat4& parentToWorld) {
    if (depth == 0) return Widget::visit(renderer, parentToWorld);
    const float factor = 1 - kShrink * depth;
    // Scaling works from the parent's origin, so the shift brings the middle back before lowering
    // it. Fully pressed, a middle at (100, 50) scales to (92, 46), and the shift of (8, 1) takes
    // it to (100, 47).
    const Vec2 shift = getBoundingBox().middle() * (1 - factor) - Vec2(0, kDrop * depth);
    Widget::visit(renderer, parentToWorld * makeTransform(shift, {}, {factor, factor}));
}

void Pressable::cleanup() {
    depth = 0;
    Widget::cleanup();
}

void Pressable::onStateChanged() {
    // A released widget still needs the timer to rise again; sink stops it at 0.
    if (isHighlighted() || depth > 0) schedule([this](float dt) { sink(dt); }, 0, kSinkKey);
}

void Pressable::sink(float dt) {
    depth = std::clamp(depth + (isHighlighted() ? dt : -dt) / kSinkSeconds, 0.f, 1.f);
    if (depth == 0) unschedule(kSinkKey);
}

}  // namespace engine::ui
