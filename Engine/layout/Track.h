#pragma once

#include <glm/vec4.hpp>

#include "Engine/action/Easing.h"
#include "Engine/layout/LayoutLine.h"

namespace engine {

// Those before Visible glide from key to key; the rest switch at their keys.
enum class Property { Move, Scale, Rotate, Opacity, Color, Visible, Emit, Z, Image, Play };

struct Key {
    float frame = 0;
    // A pair of lengths is x and y in points, then x and y as shares; a colour is r, g, b; yes is 1.
    glm::vec4 value{0};
    std::string text;
    // Shapes the way to this key.
    ease::Function easing = nullptr;
};

// One property through time. There is at least one key, and the keys are in order of frame.
struct Track {
    bool glides() const { return property < Property::Visible; }
    // How many keys lie at or before the frame.
    std::size_t keysUpTo(float frame) const;
    glm::vec4 valueAt(float frame) const;
    void addKeys(const std::vector<Key>& more);
    void delay(float frames);

    Property property;
    std::vector<Key> keys;
};

// The tracks of a movement (see expandLayout), stretched to its `length`. The caller reads any other key.
std::vector<Track> readTracks(LineReader& movement);
float lastFrameOf(const std::vector<Track>& tracks);

}  // namespace engine
