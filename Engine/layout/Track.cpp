/*
 * Reads the movements of a layout into tracks and gives a track's value at a frame. readTracks()
 * reads a line without children as the keys of one property; a line with children is a motion,
 * whose children go through readTracks() again and are then delayed and merged by property.
 * Stretching to a length comes last at each level, so it also covers the delays inside. The
 * reading code keeps keys in order and drops empty tracks, which the lookups rely on.
 */
#include "Engine/layout/Track.h"

#include <algorithm>

#include "Engine/storage/FileUtils.h"

namespace engine {
namespace {

// Small enough for a float to hold each whole frame up to it exactly.
constexpr float kLatestFrame = 1e6;

constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"move", Property::Move},   {"scale", Property::Scale},     {"rotate", Property::Rotate},
    {"color", Property::Color}, {"opacity", Property::Opacity}, {"visible", Property::Visible},
    {"emit", Property::Emit},   {"image", Property::Image},     {"play", Property::Play},
    {"z", Property::Z}};

std::optional<glm::vec4> readValue(Property property, const std::string& text) {
    switch (property) {
        case Property::Image:
            // The name itself travels in Key::text; the value stays zero.
            if (FileUtils::getInstance()->fullPathForFilename(text).empty()) return std::nullopt;
            [[fallthrough]];
        case Property::Play: return glm::vec4(0);
        case Property::Visible:
        case Property::Emit:
            if (text != "yes" && text != "no") return std::nullopt;
            return glm::vec4(text == "yes" ? 1 : 0);
        case Property::Color:
            if (const auto color = parseLayoutColor(text)) return glm::vec4(color->r, color->g, color->b, 0);
            return std::nullopt;
        default:
            // Pose::set() unpacks this order. A property with a single number, such as Rotate,
            // uses only the first.
            if (const auto pair = parseLength2(text))
                return glm::vec4(pair->x.points, pair->y.points, pair->x.share, pair->y.share);
            return std::nullopt;
    }
}

// FRAME:VALUE or FRAME:VALUE:EASING
std::optional<Key> readKey(Property property, const std::string& word, const std::string& usualEasing) {
    const auto fields = splitAt(word, ':');
    if (fields.size() != 2 && fields.size() != 3) return std::nullopt;
    const auto frame = parseLength(fields[0]);
    const auto value = readValue(property, fields[1]);
    // An easing written on the key comes before the line's: 12:yes has two fields and takes the
    // usual one.
    const auto easing = ease::named(fields.size() == 3 ? fields[2] : usualEasing);
    if (!frame || frame->points < 0 || frame->points > kLatestFrame || !value || !easing) return std::nullopt;
    return Key{frame->points, *value, fields[1], easing};
}

std::vector<Track> readKeys(LineReader& movement) {
    const LayoutLine& line = movement.getLine();
    const auto* named = std::find_if(std::begin(kProperties), std::end(kProperties),
                                     [&](const auto& entry) { return entry.first == line.words[0]; });
    if (named == std::end(kProperties) || line.words.size() < 2) {
        line.report("\"" + line.words[0] + "\" is neither a motion nor a property with keys");
        return {};
    }

    Track track{named->second};
    std::string usualEasing = movement.text("ease");
    if (usualEasing.empty()) usualEasing = "smooth";
    for (auto word = line.words.begin() + 1; word != line.words.end(); ++word) {
        if (const auto key = readKey(track.property, *word, usualEasing)) {
            track.addKeys({*key});
        } else {
            line.report("cannot use the key " + *word);
        }
    }
    // A track without keys must not get out, as valueAt() and lastFrameOf() read its first or last
    // key unasked.
    return track.keys.empty() ? std::vector<Track>() : std::vector{track};
}

std::vector<Track> readMotion(const LayoutLine& motion) {
    std::vector<Track> tracks;
    for (const LayoutLine& line : motion.children) {
        LineReader movement(line);
        const float start = movement.number("at").value_or(0);
        for (Track& track : readTracks(movement)) {
            // Delayed after the child's own length was applied, so that length does not stretch
            // the delay: keys from 0 to 10 with length 20 and at 5 run from 5 to 25.
            track.delay(start);
            const auto same = std::find_if(tracks.begin(), tracks.end(),
                                           [&](const Track& other) { return other.property == track.property; });
            // One track for each property, so that two moves follow each other instead of
            // competing. Between the last key of one and the first of the next, the value glides.
            same == tracks.end() ? tracks.push_back(track) : same->addKeys(track.keys);
        }
        movement.reportUnknownKeys();
    }
    return tracks;
}

}  // namespace

std::size_t Track::keysUpTo(float frame) const {
    const auto before = [](float wanted, const Key& key) { return wanted < key.frame; };
    // A key exactly at the frame counts as passed: keys at 0, 10, 10 and 20 give 3 for frame 10.
    return std::upper_bound(keys.begin(), keys.end(), frame, before) - keys.begin();
}

glm::vec4 Track::valueAt(float frame) const {
    const std::size_t passed = keysUpTo(frame);
    if (passed == 0) return keys.front().value;
    if (passed == keys.size()) return keys.back().value;
    const Key& from = keys[passed - 1];
    const Key& to = keys[passed];
    // Here from.frame <= frame < to.frame, so the divisor is above zero even where keys share a
    // frame. Halfway from 10 to 20, at 15, the easing gets 0.5.
    return mix(from.value, to.value, to.easing((frame - from.frame) / (to.frame - from.frame)));
}

void Track::addKeys(const std::vector<Key>& more) {
    // Keys may come in any order. One at a frame already taken goes behind the others there, so it
    // is the one that holds from that frame on.
    for (const Key& key : more) keys.insert(keys.begin() + keysUpTo(key.frame), key);
}

void Track::delay(float frames) {
    // Clamping keeps the order: a delay of -5 takes keys at 2 and 8 to 0 and 3.
    for (Key& key : keys) key.frame = std::clamp(key.frame + frames, 0.f, kLatestFrame);
}

std::vector<Track> readTracks(LineReader& movement) {
    const LayoutLine& line = movement.getLine();
    std::vector<Track> tracks = line.children.empty() ? readKeys(movement) : readMotion(line);

    const float written = lastFrameOf(tracks);
    // Keys at 0, 5 and 20 with a length of 40 go to 0, 10 and 40. If they all lie at 0 there is
    // nothing to stretch, and the division would fail.
    if (const auto length = movement.number("length"); length && written > 0)
        for (Track& track : tracks)
            for (Key& key : track.keys) key.frame = key.frame / written * std::clamp(*length, 0.f, kLatestFrame);
    return tracks;
}

float lastFrameOf(const std::vector<Track>& tracks) {
    float last = 0;
    for (const Track& track : tracks) last = std::max(last, track.keys.back().frame);
    return last;
}

}  // namespace engine
