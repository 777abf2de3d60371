#pragma once

#include "Engine/render/Sprite.h"

namespace engine {

// The display that every bone of an armature starts with. It may have no picture yet.
class Skin : public Sprite {};

}  // namespace engine
