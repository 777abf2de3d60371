#pragma once

#include "Engine/layout/LayoutLine.h"

namespace engine {

class Node;

// Makes the node that a line's first word names, with the keys and flags that belong to that type. Where that fails
// it is reported, and a plain node stands in, so that the children are still there.
Node* createNodeOfType(LineReader& line);

}  // namespace engine
