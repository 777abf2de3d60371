/*
 * Turns the expanded lines of a layout into one shared, constant document: a flat list of nodes,
 * animations laid end to end on a single frame line, and events sorted by frame. Nodes are entered
 * as their lines are met, but `anim` blocks wait in the reader until the node list is complete,
 * because tracks find their nodes by name. load() runs the expander and then the reader, and keeps
 * the result for later calls with the same resolved path and search paths.
 */
#include "Engine/layout/LayoutDocument.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Engine/core/Immortal.h"
#include "Engine/layout/LayoutExpander.h"
#include "Engine/storage/FileUtils.h"

namespace engine {
namespace {

// wholeFrames() clamps to this before the number becomes an int, so a huge `at` or `length` cannot
// overflow the conversion.
constexpr float kLongestAnimation = 1e6;

class DocumentReader {
public:
    explicit DocumentReader(LayoutDocument& document) : document(document) {}

    // The order matters. The root entry comes first, so index 0 is a valid parent even without a
    // `root` line; animations follow once the nodes can be searched, and the start name is checked
    // when the animations are known.
    void read(std::vector<LayoutLine> lines) {
        // The first word is the type and the second a name, so the path "root" finds this entry.
        document.nodes.push_back({{document.file, {"root", "root"}}});
        for (LayoutLine& line : lines) readTopLine(std::move(line));
        for (const LayoutLine& block : blocks) readAnimation(block);
        // A block may list its events out of order. The stable sort leaves those that share a
        // frame in the order they were read.
        std::stable_sort(document.events.begin(), document.events.end(),
                         [](const FrameEvent& a, const FrameEvent& b) { return a.frame < b.frame; });
        if (start && !document.findAnimation(document.startAnimation)) start->report("there is no such animation");
    }

private:
    void readTopLine(LayoutLine line) {
        const std::string& type = line.words[0];
        if (type == "root") {
            document.nodes[0].line.place = line.place;
            document.nodes[0].line.attributes = line.attributes;
            for (LayoutLine& child : line.children) addNode(std::move(child), 0);
        } else if (type == "start" && line.words.size() == 2) {
            document.startAnimation = line.words[1];
            start = std::move(line);
        } else if (type == "anim" && line.words.size() == 2) {
            addBlock(std::move(line));
        } else {
            addNode(std::move(line), 0);
        }
    }

    // Blocks with one name become one animation. The later attributes go behind the earlier ones
    // and the last of a repeated key counts, so length=10 and then length=20 in a second block
    // gives 20.
    void addBlock(LayoutLine line) {
        for (LayoutLine& block : blocks) {
            if (block.words[1] != line.words[1]) continue;
            block.attributes.insert(block.attributes.end(), line.attributes.begin(), line.attributes.end());
            block.children.insert(block.children.end(), line.children.begin(), line.children.end());
            return;
        }
        blocks.push_back(std::move(line));
    }

    void addNode(LayoutLine line, std::size_t parent) {
        // Such a line makes no node: its tracks go to the entry of the parent, with `at` as their
        // phase.
        if (line.words[0] == "idle" && line.children.size() == 1) {
            LineReader movement(line.children[0]);
            document.nodes[parent].idles.push_back({readTracks(movement), movement.number("at").value_or(0)});
            return movement.reportUnknownKeys();
        }
        // The index that the new entry is about to get. Children refer to it by number, since
        // push_back may move the entries in memory.
        const std::size_t index = document.nodes.size();
        std::vector<LayoutLine> children = std::exchange(line.children, {});
        document.nodes.push_back({std::move(line), parent});
        for (LayoutLine& child : children) addNode(std::move(child), index);
    }

    bool isNamed(std::size_t node, const std::string& name) const {
        const auto& words = document.nodes[node].line.words;
        return std::find(words.begin() + 1, words.end(), name) != words.end();
    }

    // Whether the node has the path's last name, somewhere inside nodes with the names before that.
    bool matches(std::size_t node, std::vector<std::string> path) const {
        if (!isNamed(node, path.back())) return false;
        // Climbs towards the root and drops a name whenever an ancestor bears it; levels in
        // between may be skipped. For "a/c" with c inside b inside a: b does not match, a does,
        // and the path is used up. The root is tested too, as the last parent.
        for (path.pop_back(); !path.empty() && node != 0;) {
            node = document.nodes[node].parent;
            if (isNamed(node, path.back())) path.pop_back();
        }
        return path.empty();
    }

    // The nodes come in the order of the names in the subject, then in document order.
    // readMovement() staggers them in that order: at=10 stagger=5 over three nodes gives delays of
    // 10, 15 and 20.
    std::vector<std::size_t> findNodes(const LayoutLine& subject) const {
        std::vector<std::size_t> found;
        for (const std::string& name : splitAt(subject.words[0], ',')) {
            const auto path = splitAt(name, '/');
            const std::size_t before = found.size();
            for (std::size_t node = 0; node < document.nodes.size(); ++node)
                if (matches(node, path)) found.push_back(node);
            if (found.size() == before) subject.report("there is no node \"" + name + "\"");
        }
        return found;
    }

    // Keeps one track for a node and property, so a second movement of the same property adds its
    // keys to the first.
    static void addTrack(LayoutDocument::Animation& animation, std::size_t node, const Track& track) {
        for (auto& other : animation.tracks)
            if (other.node == node && other.track.property == track.property) return other.track.addKeys(track.keys);
        animation.tracks.push_back({node, track});
    }

    void readMovement(const LayoutLine& subject, LayoutDocument::Animation& animation) const {
        LineReader movement(subject.children[0]);
        const std::vector<Track> tracks = readTracks(movement);
        float delay = movement.number("at").value_or(0);
        const float stagger = movement.number("stagger").value_or(0);
        movement.reportUnknownKeys();

        for (const std::size_t node : findNodes(subject)) {
            for (Track track : tracks) {
                track.delay(delay);
                addTrack(animation, node, track);
            }
            delay += stagger;
        }
    }

    // Rounds up, so that a last key at 10.2 still lies inside an animation of 11 frames.
    static int wholeFrames(float frames) { return std::ceil(std::clamp(frames, 0.f, kLongestAnimation)); }

    void readAnimation(const LayoutLine& block) {
        LayoutDocument::Animation animation{block.words[1]};
        // Both ends belong to an animation: if the one before ends on frame 30, this one starts on
        // 31.
        if (!document.animations.empty()) animation.first = document.animations.back().last + 1;

        int length = 0;
        for (const LayoutLine& line : block.children) {
            if (line.words[0] == "event" && line.words.size() == 2) {
                LineReader event(line);
                const int frame = wholeFrames(event.number("at").value_or(0));
                event.reportUnknownKeys();
                document.events.push_back({line.words[1], animation.first + frame});
                length = std::max(length, frame);
            } else if (line.children.size() == 1) {
                readMovement(line, animation);
            } else {
                line.report("expected a node and its movement, or an event");
            }
        }
        // Needs at least one key in each track, with the latest at the back.
        for (const auto& entry : animation.tracks)
            length = std::max(length, wholeFrames(entry.track.keys.back().frame));

        // The written length can extend the animation but not cut it: with a last key at 35,
        // length=20 gives 35 and length=60 gives 60.
        LineReader header(block);
        animation.last = animation.first + std::max(length, wholeFrames(header.number("length").value_or(0)));
        header.reportUnknownKeys();
        document.animations.push_back(std::move(animation));
    }

    LayoutDocument& document;
    std::vector<LayoutLine> blocks;
    std::optional<LayoutLine> start;
};

struct Cache {
    // The files that a layout uses depend on the search paths too, so its own path is not enough of a key.
    std::map<std::pair<std::string, std::vector<std::string>>, std::shared_ptr<const LayoutDocument>> documents;
};

}  // namespace

std::shared_ptr<const LayoutDocument> LayoutDocument::load(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    // A failed load leaves a null pointer in this slot, so the next call tries the file again.
    auto& cached = immortal<Cache>().documents[{files->fullPathForFilename(file), files->getSearchPaths()}];
    if (cached) return cached;

    auto lines = expandLayout(file);
    if (!lines) return nullptr;
    const auto document = std::make_shared<LayoutDocument>();
    document->file = file;
    DocumentReader(*document).read(std::move(*lines));
    return cached = document;
}

const LayoutDocument::Animation* LayoutDocument::findAnimation(std::string_view name) const {
    for (const Animation& animation : animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

// Fractions after the last frame still belong to the animation: with a last frame of 30, 30.6 is
// inside and 31 is in the next. A frame past the end gives the last animation.
const LayoutDocument::Animation* LayoutDocument::animationAt(double frame) const {
    for (const Animation& animation : animations)
        if (frame < animation.last + 1) return &animation;
    return animations.empty() ? nullptr : &animations.back();
}

}  // namespace engine
