/*
 * Spaces out the stamps of a stroke: length 10 with step 4 gives points at 0, 4 and 8, and a
 * length under 1 gives none.
 */
#include "Classes/KivraFramework/smearnode/support/SmearMath.h"

#include <algorithm>
#include <cmath>

using namespace engine;

std::vector<Vec2> smearMath::interpolate(Vec2 from, Vec2 to, int step) {
    const float length = from.distance(to);
    std::vector<Vec2> points;
    if (!std::isfinite(length)) return points;
    for (double along = 0; along < std::floor(length); along += std::max(step, 1)) {
        points.push_back(mix(from, to, along / length));
    }
    return points;
}
