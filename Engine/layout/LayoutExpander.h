#pragma once

#include "Engine/layout/LayoutLine.h"

namespace engine {

// Reads a layout file, after the kit, and writes out its variables, loops, conditions, prefabs and motions. Every line
// of the result has a first word. Nothing if the file is missing or is no text tree.
//
// A line of an animation, and an `idle` line, comes out as its first word with one child, the movement. That is either
// a property with its keys, or a motion whose children are movements.
std::optional<std::vector<LayoutLine>> expandLayout(const std::string& file);

}  // namespace engine
