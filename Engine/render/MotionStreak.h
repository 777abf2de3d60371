#pragma once

#include <deque>
#include <string>

#include "Engine/scene/Node.h"

namespace engine {

class Texture2D;

// A ribbon that trails behind the node's position, in its parent's space, and fades away. The picture's width lies
// across the ribbon and its top is at the tail.
class MotionStreak : public Node {
public:
    // Each stretch fades in `fadeSeconds`; the ribbon grows when the node has moved `minSegment` points.
    // Null if there is no picture.
    static MotionStreak* create(float fadeSeconds, float minSegment, float strokeWidth, Color3B color,
                                const std::string& file);

    void update(float dt) override;
    void visit(Renderer& renderer, const Mat4& parentToWorld) override;

private:
    struct Joint {
        Vec2 position;
        float life = 1;
    };

    RefPtr<Texture2D> texture;
    float fadeSeconds = 0;
    float minSegment = 0;
    float strokeWidth = 0;
    // Oldest first.
    std::deque<Joint> joints;
};

}  // namespace engine
