/*
 * Loads a layout into a parent together with a timeline for it, and removes it again on request.
 */
#include "Classes/CakeMaking/Props/Animation.h"

#include "Classes/KivraFramework/Util/CSUtil.h"

using namespace engine;

Animation Animation::add(const std::string& file, Node* parent, Vec2 position, int zOrder) {
    Node* node = CSUtil::createNode(file);
    node->setPosition(position);
    parent->addChild(node, zOrder);
    return {node, CSUtil::createActionTimeLine(node)};
}

// Clears both pointers as well, so a second call does nothing.
void Animation::remove() {
    if (node) node->removeFromParent();
    *this = {};
}
