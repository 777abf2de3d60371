#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/action/Easing.h"
#include "Engine/core/Geometry.h"

namespace engine {

// How the animations have changed a skeleton from its rest.
struct SkeletonPose {
    struct BonePose {
        Vec2 move;
        float rotation = 0;
        Vec2 scale{1, 1};
    };
    struct SlotPose {
        // The name of the picture to show in place of the slot's own.
        const std::string* picture = nullptr;
        std::optional<float> opacity;
    };

    // Goes back a share of the way to an earlier pose. Pictures cannot be mixed, so they stay.
    void mixWith(const SkeletonPose& earlier, float share);

    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
};

// One property of one bone or slot, through time. Times are in frames.
struct AnimationChannel {
    enum class Property { Move, Rotate, Scale, Opacity, Show };
    struct Key {
        float frame = 0;
        // Shapes the way to this key.
        ease::Function easing = nullptr;
        Vec2 value;
        std::string picture;
    };

    void apply(float frame, SkeletonPose& pose) const;

    Property property = Property::Move;
    int target = 0;
    // At least one, in order.
    std::vector<Key> keys;
    float delay = 0;
    bool repeats = false;
};

struct Animation {
    static constexpr float kFramesPerSecond = 60;

    float getSeconds() const { return frames / kFramesPerSecond; }
    // Past its end, an animation starts over or holds its last pose.
    void apply(float seconds, bool loop, SkeletonPose& pose) const;

    std::string name;
    float frames = 0;
    // Otherwise it lasts until its last key.
    bool hasFixedLength = false;
    std::vector<AnimationChannel> channels;
};

}  // namespace engine
