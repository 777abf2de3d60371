#pragma once

namespace engine {
class Node;
}

class CandyNodeDelegate {
public:
    // The candy lies where it has landed, in the shaker's parent, and is the delegate's from now on.
    virtual void onCandyArriveDestination(engine::Node* candy) = 0;

protected:
    ~CandyNodeDelegate() = default;
};
