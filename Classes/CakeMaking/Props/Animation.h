#pragma once

#include <string>

#include "Engine/layout/ActionTimeline.h"
#include "Engine/scene/Node.h"

// A loose layout and its timeline. Both belong to the layout's parent.
struct Animation {
    static Animation add(const std::string& file, engine::Node* parent, engine::Vec2 position, int zOrder);

    // Does nothing if there is no layout.
    void remove();

    explicit operator bool() const { return node; }

    engine::Node* node = nullptr;
    engine::ActionTimeline* timeline = nullptr;
};
