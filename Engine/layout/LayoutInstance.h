#pragma once

#include "Engine/layout/LayoutDocument.h"
#include "Engine/layout/Pose.h"

namespace engine {

// Ties a tree of nodes to the document that it was made from. It is a component of the tree's root.
class LayoutInstance : public Ref {
public:
    std::shared_ptr<const LayoutDocument> document;
    // One for each of the document's nodes.
    std::vector<RefPtr<Pose>> poses;
};

}  // namespace engine
