/*
 * Searches the live scene for what is on screen, by name, class or picture. One recursive walk,
 * collectVisible(), decides what counts as visible and in which order; the searches filter its
 * list, and those that want one node take the last entry as the topmost. Only class names are kept
 * between calls, so a result describes the moment it was taken and has to be fetched again once
 * frames have run.
 */
#include "Tools/drive/Inspect.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "Engine/render/Label.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace drive {
namespace {

// A hidden node takes its whole subtree with it, while a faded one is left out alone and its
// children are still judged by their own colour. Children with a negative z order go before their
// parent and the rest after it, which needs the children to be sorted by z.
void collectVisible(Node* node, std::vector<Node*>& found) {
    if (!node->isVisible()) return;
    const auto children = node->getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) collectVisible(*child, found);
    if (node->getDisplayedColor().a > 0) found.push_back(node);
    for (; child != children.end(); ++child) collectVisible(*child, found);
}

std::vector<Node*> select(std::vector<Node*> nodes, const std::function<bool(Node*)>& wanted) {
    std::erase_if(nodes, std::not_fn(wanted));
    return nodes;
}

Node* topmost(const std::vector<Node*>& nodes) { return nodes.empty() ? nullptr : nodes.back(); }

}  // namespace

const std::string& classOf(const Node* node) {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(*node)];
    if (name.empty()) {
        const std::unique_ptr<char, void (*)(void*)> full(
            abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, nullptr), std::free);
        name = full.get();
        // Without a colon rfind() gives npos, and npos + 1 wraps to 0, so nothing is cut:
        // "engine::Label" becomes "Label" and "CakeView" stays.
        name.erase(0, name.rfind(':') + 1);
    }
    return name;
}

std::string textOf(const Node* node) {
    if (auto* text = dynamic_cast<const ui::Text*>(node)) return text->getString();
    if (auto* label = dynamic_cast<const Label*>(node)) return label->getString();
    return {};
}

std::string imageOf(const Node* node) {
    auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite ? sprite->getFileName() : std::string();
}

Vec2 middleOf(const Node* node) { return node->getWorldBoundingBox().middle(); }

std::vector<Node*> visibleNodes(Node* root) {
    if (!root) root = Director::getInstance()->getRunningScene();
    std::vector<Node*> found;
    if (root) collectVisible(root, found);
    return found;
}

std::vector<Node*> findAll(const std::string& name, Node* root) {
    if (const std::size_t slash = name.find('/'); slash != name.npos) {
        std::vector<Node*> found;
        for (Node* outer : findAll(name.substr(0, slash), root))
            for (Node* inner : findAll(name.substr(slash + 1), outer)) found.push_back(inner);
        return found;
    }
    const std::vector<Node*> nodes = visibleNodes(root);
    const auto named = select(nodes, [&](Node* node) { return node->getName() == name; });
    return !named.empty() ? named : select(nodes, [&](Node* node) { return classOf(node) == name; });
}

Node* find(const std::string& name, Node* root) { return topmost(findAll(name, root)); }

Node* findImage(const std::string& pathEnd, Node* root) {
    return topmost(select(visibleNodes(root), [&](Node* node) { return imageOf(node).ends_with(pathEnd); }));
}

}  // namespace drive
