#pragma once

#include <memory>

#include "Engine/layout/ActionTimeline.h"
#include "Engine/layout/Track.h"

namespace engine {

// A layout file as it has been read: shared by all the trees that are made from it.
struct LayoutDocument {
    struct Idle {
        std::vector<Track> tracks;
        float phase = 0;
    };
    struct NodeEntry {
        // Without its children: they are entries of their own.
        LayoutLine line;
        std::size_t parent = 0;
        std::vector<Idle> idles;
    };
    struct NodeTrack {
        std::size_t node;
        Track track;
    };
    struct Animation {
        std::string name;
        // On the frame line; its tracks count from `first`.
        int first = 0;
        int last = 0;
        std::vector<NodeTrack> tracks;
    };

    // Each file is read once for each language. Null, after a log line, if it is missing or is no text tree.
    static std::shared_ptr<const LayoutDocument> load(const std::string& file);

    const Animation* findAnimation(std::string_view name) const;
    // Null if there are none.
    const Animation* animationAt(double frame) const;

    std::string file;
    // The root first, and each node before its children.
    std::vector<NodeEntry> nodes;
    std::vector<Animation> animations;
    // In order of frame.
    std::vector<FrameEvent> events;
    std::string startAnimation;
};

}  // namespace engine
