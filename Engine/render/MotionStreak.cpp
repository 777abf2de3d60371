/*
 * Keeps a queue of past positions and draws them as one textured band. update() ages the joints,
 * drops the spent ones and adds the newest; visit() builds the triangles afresh from what is left.
 */
#include "Engine/render/MotionStreak.h"

#include <algorithm>

#include "Engine/render/Renderer.h"
#include "Engine/render/TextureCache.h"

namespace engine {

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float strokeWidth, Color3B color,
                                   const std::string& file) {
    return makeWith<MotionStreak>([&](MotionStreak& streak) {
        streak.texture = TextureCache::getInstance()->addImage(file);
        streak.fadeSeconds = fadeSeconds;
        streak.minSegment = minSegment;
        streak.strokeWidth = strokeWidth;
        streak.setColor(color);
        streak.scheduleUpdate();
        // update() divides by the fade time, so zero must not get through.
        return streak.texture && fadeSeconds > 0;
    });
}

void MotionStreak::update(float dt) {
    // All joints lose the same amount, so the oldest runs out first and checking the front is
    // enough. With a fade of 0.5 s, a step of 0.1 s takes 0.2.
    for (Joint& joint : joints) joint.life -= dt / fadeSeconds;
    while (!joints.empty() && joints.front().life <= 0) joints.pop_front();
    if (joints.empty() || joints.back().position.distance(getPosition()) >= minSegment) {
        joints.push_back({getPosition()});
    }
}

void MotionStreak::visit(Renderer& renderer, const Mat4& parentToWorld) {
    // One joint has no direction, and would make the division by `last` below one by zero.
    if (!isVisible() || joints.size() < 2) return;
    const Color4F tint = getDisplayedColor();
    const std::size_t last = joints.size() - 1;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (std::size_t i = 0; i <= last; ++i) {
        // The direction runs from the joint before to the joint after, which smooths the bends; at
        // the ends the joint itself stands in for the missing neighbour.
        const Vec2 along = (joints[std::min(i + 1, last)].position - joints[i > 0 ? i - 1 : 0].position).normalized();
        const Vec2 across = Vec2(-along.y, along.x) * (strokeWidth / 2);
        const Color4B color = premultiplied({tint.r, tint.g, tint.b, tint.a * joints[i].life});
        const float v = float(i) / last;
        vertices.push_back({joints[i].position + across, {0, v}, color});
        vertices.push_back({joints[i].position - across, {1, v}, color});
        if (i == last) break;
        // Two triangles join this pair of vertices to the next: for i = 1 they are 2, 3, 4 and 4,
        // 3, 5.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(2 * i + corner);
    }
    // The joints hold positions in the parent's space, so the node's own transform must stay out
    // of this.
    renderer.drawTriangles({texture}, vertices, indices, parentToWorld);
}

}  // namespace engine
