// The screen in design points, set once at launch. Screens are written for DESIGN_SIZE; the visible space is at least
// that large and has the window's proportions.
#pragma once

#include "Engine/core/Geometry.h"

namespace kivraFramework {

extern engine::Size DESIGN_SIZE;
// The visible space.
extern engine::Size SCREEN_SIZE;
// Where the origin of the centred design space lies in the visible space.
extern engine::Size DESIGN_OFFSET;
// Pixels a point; and the scale at which a background of the design size covers the frame.
extern float DESIGN_SCALE;
extern float BAC_SCALE;
extern bool IPHONE_X;
// 1 while double-resolution pictures are used, else 0.
extern int RESOLUTION_TYPE;

enum KFFitStrategy { FIT_NONE, FIT_DESIGN_OFFSET, FIT_CENTER_X };

inline engine::Size KFSize(engine::Size size) { return RESOLUTION_TYPE == 1 ? size * 2 : size; }

inline engine::Vec2 KFVec2(engine::Vec2 point, KFFitStrategy strategy) {
    if (RESOLUTION_TYPE == 1) point *= 2;
    if (strategy == FIT_DESIGN_OFFSET) return point + DESIGN_OFFSET.toVec2();
    if (strategy == FIT_CENTER_X) return point + engine::Vec2(SCREEN_SIZE.width / 2, DESIGN_OFFSET.height);
    return point;
}

inline engine::Vec2 KFVec2(float x, float y, bool fromFarCorner, bool centred) {
    const float offsets = fromFarCorner ? 2 : centred ? 1 : 0;
    return KFVec2({x, y}, FIT_NONE) + DESIGN_OFFSET.toVec2() * offsets;
}

// A design point on the screen, with the design space centred: what nearly every caller wants.
inline engine::Vec2 onScreen(engine::Vec2 point) { return KFVec2(point, FIT_DESIGN_OFFSET); }

}  // namespace kivraFramework
