#pragma once

namespace engine {
class Node;
}

// What the customers need of the shop that they come into: a floor to stand and walk on, and a till for what they
// pay. The shop scene is one, and this is all that they know of it.
class ShopFloor {
public:
    // The customers are its children, so that they sort themselves among its furniture.
    virtual engine::Node* getFloor() = 0;
    // Pays at once; the bag and the flying coins are only show.
    virtual void showCoinAnimation(long gold) = 0;

protected:
    ~ShopFloor() = default;
};
