#pragma once

#include <deque>
#include <map>
#include <optional>
#include <utility>

#include "Engine/skeleton/Animation.h"

namespace engine {

// What a skeleton is playing. Each track plays one animation and queues others; higher tracks override lower ones.
class AnimationTracks {
public:
    void set(int track, const Animation& animation, bool loop);
    void add(int track, const Animation& animation, bool loop, float delay);
    void clear(int track) { tracks.erase(track); }
    void setMix(const Animation& from, const Animation& to, float seconds) { mixes[{&from, &to}] = seconds; }
    // Null for an empty track.
    const Animation* getCurrent(int track) const;

    void advance(float dt);
    void apply(SkeletonPose& pose) const;

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
        float delay = 0;
        float time = 0;
    };
    struct Track {
        Entry current;
        // What played before, while it is being mixed out.
        std::optional<Entry> fading;
        float mixSeconds = 0;
        std::deque<Entry> queue;
    };

    void start(Track& track, const Entry& entry) const;
    float getMix(const Entry& from, const Entry& to) const;

    std::map<int, Track> tracks;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes;
};

}  // namespace engine
