// A node's place in the tree and on the stage.
#include "Engine/scene/Node.h"

#include <algorithm>

#include "Engine/input/TouchListener.h"
#include "Engine/scene/Action.h"

namespace engine {
namespace {

int liveCount = 0;

}  // namespace

Node::Node() { ++liveCount; }

// Others may still hold a child, and its parent pointer is a plain one, so it must be cleared
// here.
Node::~Node() {
    --liveCount;
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : children) child->parent = nullptr;
}

int Node::getLiveCount() { return liveCount; }

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder);
}

void Node::addChild(Node* child, int childZOrder, int childTag) {
    if (child) child->setTag(childTag);
    addChild(child, childZOrder);
}

void Node::addChild(Node* child, int childZOrder, std::string childName) {
    if (child) child->setName(std::move(childName));
    addChild(child, childZOrder);
}

void Node::addChild(Node* child, int childZOrder) {
    if (!child) return;
    // Leaving the old parent puts the child in the autorelease pool, which keeps it alive until it
    // is inserted here. Without a clean-up it keeps its actions.
    child->removeFromParent(false);
    child->parent = this;
    child->zOrder = childZOrder;
    insertInOrder(child);

    if (isRunning()) child->onEnter();
    // The stage is read again because onEnter() may have removed the child or settled it. If this
    // node has only entered, the child settles along with it later.
    if (stage == Stage::Settled && child->stage == Stage::Entered) child->onEnterTransitionDidFinish();
}

void Node::insertInOrder(Node* child) {
    const auto below = [](int z, const RefPtr<Node>& sibling) { return z < sibling->zOrder; };
    // The upper bound lies behind all siblings of equal z: a new 0 among 0, 0, 5 lands at index 2.
    children.insert(std::upper_bound(children.begin(), children.end(), child->zOrder, below), child);
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->parent != this) return;
    // Keeps the child alive through the callbacks and after the list lets go of it.
    autorelease(child);
    if (child->isRunning()) child->onExit();
    if (cleanUp) child->cleanup();
    // onExit() or cleanup() may already have removed the child or given it to another parent,
    // whose link must not be cleared.
    if (child->parent != this) return;
    child->parent = nullptr;
    std::erase(children, child);
}

void Node::removeAllChildren() {
    for (Node* child : getChildren()) Node::removeChild(child);
}

void Node::removeFromParent(bool cleanUp) {
    // The qualified name goes straight to the base removal, past any override in the parent's
    // class.
    if (parent) parent->Node::removeChild(this, cleanUp);
}

Node* Node::getChildByTag(int childTag) const {
    for (Node* child : children)
        if (child->tag == childTag) return child;
    return nullptr;
}

Node* Node::getChildByName(std::string_view childName) const {
    for (Node* child : children)
        if (child->name == childName) return child;
    return nullptr;
}

// A match deep under the first child wins over a direct second child.
Node* Node::findByName(std::string_view wanted) {
    if (name == wanted) return this;
    for (Node* child : children)
        if (Node* found = child->findByName(wanted)) return found;
    return nullptr;
}

Node* Node::findByTag(int wanted) {
    if (tag == wanted) return this;
    for (Node* child : children)
        if (Node* found = child->findByTag(wanted)) return found;
    return nullptr;
}

void Node::setLocalZOrder(int value) {
    // Setting the same z again returns early, so the node keeps its place among its equals.
    if (std::exchange(zOrder, value) == value || !parent) return;
    // The list may hold the last reference, and the erase below would then destroy the node while
    // it is being moved.
    const RefPtr<Node> held(this);
    std::erase(parent->children, this);
    parent->insertInOrder(this);
}

// In the three walks below a child's callback may add, remove or move its siblings, or take this node off the stage.

void Node::onEnter() {
    // Set before the walk, so a child that a callback adds is entered by addChild() at once; the
    // walk then skips those already running.
    stage = Stage::Entered;
    for (Node* child : getChildren())
        if (isRunning() && child->parent == this && !child->isRunning()) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    if (isRunning()) stage = Stage::Settled;
    for (Node* child : getChildren())
        if (child->parent == this && child->stage == Stage::Entered) child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    // Set first, so that a child added during the walk is not entered on a node that is leaving.
    stage = Stage::Off;
    for (Node* child : getChildren())
        if (child->parent == this && child->isRunning()) child->onExit();
}

// Goes through the whole subtree, whether or not its nodes are on stage.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : getChildren()) child->cleanup();
}

void Node::addTouchListener(TouchListener* listener) {
    if (std::find(touchListeners.begin(), touchListeners.end(), listener) == touchListeners.end())
        touchListeners.emplace_back(listener);
}

void Node::removeTouchListener(TouchListener* listener) {
    // Must precede the erase, which may release the last reference to the listener.
    if (listener) listener->dropTouches();
    std::erase(touchListeners, listener);
}

}  // namespace engine
