#pragma once

#include "Engine/core/Color.h"

namespace engine {

class Scene;

// Replaces the running scene by fading to a colour and back, in `seconds` all told. No input is heard meanwhile.
void replaceSceneWithFade(Scene* scene, float seconds, Color3B color);

}  // namespace engine
