/*
 * Parses `anim` blocks into animation channels. Each line goes through readChannel and readKey,
 * which return nothing for malformed text; readLine then reports the failure, looks up the bones
 * or slots, and adds a copy of the channel for each one named. The checks here keep up what
 * AnimationChannel::apply relies on: at least one key, frames in order, an easing on each key and
 * a valid target index.
 */
#include "Engine/skeleton/AnimationReader.h"

#include "Engine/skeleton/FigureReader.h"
#include "Engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

using Property = AnimationChannel::Property;

std::optional<Property> propertyNamed(const std::string& name) {
    if (name == "move") return Property::Move;
    if (name == "rotate") return Property::Rotate;
    if (name == "scale") return Property::Scale;
    if (name == "opacity") return Property::Opacity;
    if (name == "show") return Property::Show;
    return std::nullopt;
}

// FRAME:VALUE[:EASING]
std::optional<AnimationChannel::Key> readKey(const std::string& word, Property property, const std::string& easing) {
    const auto parts = FigureReader::list(word, ':');
    if (parts.size() != 2 && parts.size() != 3) return std::nullopt;
    const auto frame = parseNumber(parts[0]);
    // An unreadable frame becomes -1, so the test below rejects it together with negative ones. A
    // key's own easing wins over the line's.
    AnimationChannel::Key key{frame.value_or(-1), ease::named(parts.size() == 3 ? parts[2] : easing)};
    if (key.frame < 0 || !key.easing) return std::nullopt;

    if (property == Property::Show) {
        key.picture = parts[1];
        return key;
    }
    const std::vector<float> values = parseNumbers(parts[1]).value_or(std::vector<float>());
    // A move needs both coordinates, a scale takes one or two numbers, and the other properties
    // take exactly one.
    const std::size_t fewest = property == Property::Move ? 2 : 1;
    const std::size_t most = property == Property::Move || property == Property::Scale ? 2 : 1;
    if (values.size() < fewest || values.size() > most) return std::nullopt;
    // With a single number, front and back are the same element: a scale of 2 becomes (2, 2), and
    // a rotation can be read from x.
    key.value = {values.front(), values.back()};
    return key;
}

std::optional<AnimationChannel> readChannel(FigureReader& reader, const TextTree& line) {
    const auto property = propertyNamed(line.word(1));
    if (!property) return std::nullopt;
    const std::string* easing = line.find("ease");
    AnimationChannel channel{.property = *property, .delay = reader.number(line, "at", 0)};
    for (std::size_t index = 2; index < line.words.size(); ++index) {
        if (line.words[index] == "repeat") {
            channel.repeats = true;
            continue;
        }
        const auto key = readKey(line.words[index], *property, easing ? *easing : "smooth");
        // Equal frames are allowed, which gives a sudden change of value; only going back is an
        // error.
        if (!key || (!channel.keys.empty() && key->frame < channel.keys.back().frame)) return std::nullopt;
        channel.keys.push_back(*key);
    }
    // apply reads the last key without a check, so a channel without keys must not get through.
    return channel.keys.empty() ? std::nullopt : std::optional(channel);
}

void readLine(FigureReader& reader, const TextTree& line, const SkeletonData& data, Animation& animation) {
    auto channel = readChannel(reader, line);
    if (!channel) return reader.fail(line, "expected NAME PROPERTY FRAME:VALUE..., with the frames in order");

    const bool onSlot = channel->property == Property::Opacity || channel->property == Property::Show;
    // One line may name several targets. They share the keys, and only the target index changes
    // between the copies.
    for (const std::string& name : FigureReader::list(line.word(0))) {
        channel->target = onSlot ? indexByName(data.slots, name) : indexByName(data.bones, name);
        if (channel->target < 0) return reader.fail(line, (onSlot ? "there is no slot " : "there is no bone ") + name);
        for (const auto& key : channel->keys) {
            // Pictures are looked up in the first skin alone, so there must be one by now, and it
            // must hold each picture that a `show` key names, apart from "none".
            const bool known = data.skins.front().attachments.contains({channel->target, key.picture});
            if (channel->property == Property::Show && !known && key.picture != "none")
                return reader.fail(line, name + " has no picture " + key.picture);
        }
        animation.channels.push_back(*channel);
    }
    // A delay lengthens a channel that plays once, but only shifts one that repeats: with a last
    // key at 40 and a delay of 15, the first needs 55 frames and the second 40. The longest
    // channel decides.
    if (!animation.hasFixedLength)
        animation.frames =
            std::max(animation.frames, channel->keys.back().frame + (channel->repeats ? 0 : channel->delay));
}

}  // namespace

void readAnimation(FigureReader& reader, const TextTree& source, SkeletonData& data) {
    reader.expect(source, "anim", {"length"});
    // A further block of the same name adds to the animation that is there.
    if (indexByName(data.animations, source.word(1)) < 0) data.animations.push_back({source.word(1)});
    Animation& animation = data.animations[indexByName(data.animations, source.word(1))];
    // Must come before the lines are read, since they stretch the animation unless its length is
    // fixed. The flag stays set for later blocks of that name.
    if (source.find("length")) {
        animation.frames = reader.number(source, "length", 0);
        animation.hasFixedLength = true;
    }
    for (const TextTree& line : source.children) readLine(reader, line, data, animation);
}

}  // namespace engine
