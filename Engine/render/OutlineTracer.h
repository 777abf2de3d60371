#pragma once

#include <string>
#include <vector>

#include "Engine/core/Geometry.h"

namespace engine {

struct Bitmap;

// The corners of one closed outline, in points from the picture's bottom left: that of the area which holds the first
// pixel, from the top, with an alpha above the threshold (0 to 1). Other islands and holes are no part of it.
// Empty if there is no such pixel, or no such file.
std::vector<Vec2> traceOutline(const Bitmap& bitmap, float alphaThreshold = 0);
std::vector<Vec2> traceOutline(const std::string& file, float alphaThreshold = 0);

}  // namespace engine
