#pragma once

#include <vector>

#include "Engine/core/Geometry.h"

namespace smearMath {

// The points every `step` from `from` towards `to`, which is never among them. A step below 1 counts as 1.
std::vector<engine::Vec2> interpolate(engine::Vec2 from, engine::Vec2 to, int step);

}  // namespace smearMath
