// The pictures, sounds and motions that the making steps share.
#pragma once

#include <functional>
#include <string>

#include "Engine/core/Geometry.h"

class CakeMaterial;
class DragSprite;

namespace engine {
class Node;
class Sprite;
class Texture2D;
}  // namespace engine

namespace kitchen {

// The paths of a picture, such as "pot/pot_1.png", and of a sound, such as "drop".
std::string art(const std::string& file);
std::string sound(const std::string& name);
void play(const std::string& name);

engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 position, int zOrder);
// A sprite anchored at its bottom-left corner, to lay over another of its size.
engine::Sprite* createCornerSprite(const std::string& file);
// A prop at full size. Its shadow is the picture of the same name with "_s".
CakeMaterial* createProp(const std::string& stem);
// A cake's own picture, the one whose name has its id between `before` and `after`; failing that, that of the cake
// with the lowest id.
engine::Texture2D* cakePicture(const std::string& before, int cakeId, const std::string& after);

// A point by its offset from the middle of the screen.
engine::Vec2 fromMiddle(engine::Vec2 offset);

// The node rushes in and lands with a squash.
void slideIn(engine::Node* node, engine::Vec2 place, std::function<void()> then);
// The item leaves the finger for the place where an animation takes over from it, and is removed there.
void handOver(DragSprite* item, engine::Vec2 place, std::function<void()> then, float seconds = 0.5f);

}  // namespace kitchen
