// What a player could see of the running scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"

namespace drive {

// Without namespaces.
const std::string& classOf(const engine::Node* node);
// Empty if the node shows no text, or no picture, of its own.
std::string textOf(const engine::Node* node);
std::string imageOf(const engine::Node* node);
// The middle of the node's box in the world.
engine::Vec2 middleOf(const engine::Node* node);

// The nodes under `root`, or in the whole running scene, that are neither hidden nor faded out, from back to front.
std::vector<engine::Node*> visibleNodes(engine::Node* root = nullptr);

// The visible nodes of that name or, where none has that name, of that class, from back to front. "a/b" looks for b
// inside each a.
std::vector<engine::Node*> findAll(const std::string& name, engine::Node* root = nullptr);
// The topmost of those, or null.
engine::Node* find(const std::string& name, engine::Node* root = nullptr);
// The topmost visible node whose picture's path ends so, or null.
engine::Node* findImage(const std::string& pathEnd, engine::Node* root = nullptr);

// The topmost visible T, or null.
template <class T>
T* find() {
    const std::vector<engine::Node*> nodes = visibleNodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
        if (auto* found = dynamic_cast<T*>(*node)) return found;
    return nullptr;
}

}  // namespace drive
