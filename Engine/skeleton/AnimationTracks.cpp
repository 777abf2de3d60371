/*
 * Plays animations on numbered tracks, with queues and cross-fades. advance moves the clocks and
 * starts queued entries when they are due; apply then lays the tracks over the pose in ascending
 * order. Animations are held and compared by address, so they must stay in place while a track or
 * a mix refers to them.
 */
#include "Engine/skeleton/AnimationTracks.h"

namespace engine {

void AnimationTracks::set(int track, const Animation& animation, bool loop) {
    tracks[track].queue.clear();
    start(tracks[track], {&animation, loop});
}

void AnimationTracks::add(int track, const Animation& animation, bool loop, float delay) {
    // On a track that does not exist yet, the animation starts at once and the delay is not used.
    if (!tracks.contains(track)) return set(track, animation, loop);
    tracks[track].queue.push_back({&animation, loop, delay});
}

const Animation* AnimationTracks::getCurrent(int track) const {
    const auto entry = tracks.find(track);
    return entry == tracks.end() ? nullptr : entry->second.current.animation;
}

void AnimationTracks::advance(float dt) {
    for (auto& [index, track] : tracks) {
        track.current.time += dt;
        if (track.fading) track.fading->time += dt;
        // Ending the fade here keeps the share that apply computes above 0.
        if (track.current.time >= track.mixSeconds) track.fading.reset();
        if (track.queue.empty()) continue;

        const Entry next = track.queue.front();
        // The change comes early by the mixing time: after 2 seconds with a mix of 0.5 and no
        // delay, it happens at 1.5. The time is not wrapped, so a looping animation also gives way
        // after its first pass.
        if (track.current.time < track.current.animation->getSeconds() - getMix(track.current, next) + next.delay)
            continue;
        track.queue.pop_front();
        start(track, next);
    }
}

void AnimationTracks::apply(SkeletonPose& pose) const {
    const auto play = [](const Entry& entry, SkeletonPose& target) {
        entry.animation->apply(entry.time, entry.loop, target);
    };
    for (const auto& [index, track] : tracks) {
        std::optional<SkeletonPose> earlier;
        // Both animations start from the same pose, the one that the lower tracks left.
        if (track.fading) play(*track.fading, earlier.emplace(pose));
        play(track.current, pose);
        // The old share shrinks as the new animation plays: 0.1 seconds into a mix of 0.4, it is
        // 0.75.
        if (earlier) pose.mixWith(*earlier, 1 - track.current.time / track.mixSeconds);
    }
}

void AnimationTracks::start(Track& track, const Entry& entry) const {
    // The mix must be looked up, and the old entry saved, before current is overwritten. A new
    // track has a null animation, for which no mix is found, so it starts without a fade.
    track.mixSeconds = getMix(track.current, entry);
    track.fading = track.mixSeconds > 0 ? std::optional(track.current) : std::nullopt;
    track.current = entry;
}

float AnimationTracks::getMix(const Entry& from, const Entry& to) const {
    const auto entry = mixes.find({from.animation, to.animation});
    return entry == mixes.end() ? 0 : entry->second;
}

}  // namespace engine
