/*
 * Turns a time into a pose: Animation::apply converts seconds to a frame and lets each channel
 * write its one property into the pose. Channels run in list order, so a later one overwrites an
 * earlier one on the same target. Properties without a channel keep what the pose already held,
 * which is what lets several animations be laid over each other.
 */
#include "Engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Rounding down brings negative values into range as well: wrap(-10, 40) is 30. A period of 0
// gives 0 instead of a division by zero.
float wrap(float value, float period) { return period > 0 ? value - std::floor(value / period) * period : 0; }

}  // namespace

void SkeletonPose::mixWith(const SkeletonPose& earlier, float share) {
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const BonePose &now = bones[index], &then = earlier.bones[index];
        bones[index] = {mix(now.move, then.move, share), mix(now.rotation, then.rotation, share),
                        mix(now.scale, then.scale, share)};
    }
    for (std::size_t index = 0; index < slots.size(); ++index) {
        auto& opacity = slots[index].opacity;
        // Opacity is mixed only if both poses set it; otherwise the present value, or its absence,
        // stays.
        if (const auto& then = earlier.slots[index].opacity; opacity && then) opacity = mix(*opacity, *then, share);
    }
}

void AnimationChannel::apply(float frame, SkeletonPose& pose) const {
    frame -= delay;
    // For a repeating channel the delay is a shift of phase: with keys up to 40 and a delay of 15,
    // frame 5 becomes -10 and plays as 30. Without repeat, the first key's value holds until the
    // delay is over.
    if (repeats) frame = wrap(frame, keys.back().frame);

    // Finds the first key strictly after the frame. Two keys on one frame therefore make a jump,
    // and the division below cannot be by zero.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    const bool begun = next != keys.begin();
    const Key& last = begun ? next[-1] : *next;
    Vec2 value = last.value;
    if (begun && next != keys.end())
        value = mix(last.value, next->value, next->easing((frame - last.frame) / (next->frame - last.frame)));

    switch (property) {
        case Property::Move: pose.bones[target].move = value; break;
        case Property::Rotate: pose.bones[target].rotation = value.x; break;
        case Property::Scale: pose.bones[target].scale = value; break;
        case Property::Opacity: pose.slots[target].opacity = value.x; break;
        case Property::Show:
            // Points into the key itself, so the animation must outlive the pose's use of the
            // name. Before the first key, the picture is left as it was.
            if (begun) pose.slots[target].picture = &last.picture;
            break;
    }
}

void Animation::apply(float seconds, bool loop, SkeletonPose& pose) const {
    const float elapsed = seconds * kFramesPerSecond;
    const float frame = loop ? wrap(elapsed, frames) : std::min(elapsed, frames);
    for (const AnimationChannel& channel : channels) channel.apply(frame, pose);
}

}  // namespace engine
