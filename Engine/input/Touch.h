#pragma once

#include "Engine/core/Geometry.h"

namespace engine {

// One finger, from its landing to its lifting. All points are world points.
class Touch {
public:
    Touch(int id, Vec2 point) : id(id), start(point), previous(point), current(point) {}

    int getID() const { return id; }
    Vec2 getLocation() const { return current; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return current - previous; }

    // Keeps the landing or the move that is being reported from the listeners further down.
    void stopPropagation() { stopped = true; }

private:
    friend class EventDispatcher;

    int id;
    Vec2 start;
    Vec2 previous;
    Vec2 current;
    bool stopped = false;
};

}  // namespace engine
