/*
 * Routes fingers to touch listeners and keys to keyboard listeners. touchBegan() gathers the
 * tree's listeners, offers them the finger from the topmost down and stores the takers as claims
 * under the finger's id; later events go to those claims alone. Callbacks may change the tree or
 * the finger map, so events are delivered from copies or from an entry already taken out of the
 * map, and hold() checks each claim again just before its call.
 */
#include "Engine/scene/EventDispatcher.h"

#include "Engine/scene/Node.h"

namespace engine {

// A claim lapses once the listener's generation differs from the one noted when it was made. The
// returned reference keeps the node alive during the callback.
RefPtr<Node> EventDispatcher::Claim::hold() const {
    const bool wanted = node && node->isRunning() && listener->enabled && listener->generation == generation;
    return wanted ? node.lock() : nullptr;
}

void EventDispatcher::setRoot(Node* node) { root = node; }

// In drawing order.
void EventDispatcher::collectListeners(Node* node, std::vector<Claim>& found) {
    // Children are sorted by z, so one iterator serves both loops: a child at -1 comes before the
    // node's own listeners, one at 0 after them.
    auto child = node->children.begin();
    for (; child != node->children.end() && (*child)->getLocalZOrder() < 0; ++child) collectListeners(*child, found);
    for (TouchListener* listener : node->touchListeners) found.push_back({node, listener, listener->generation});
    for (; child != node->children.end(); ++child) collectListeners(*child, found);
}

void EventDispatcher::touchBegan(int id, Vec2 point) {
    // This comes before the check below, or the finger's own old entry would count as another
    // finger.
    touchCancelled(id);
    if (!root || (!multipleTouch && !fingers.empty())) return;

    std::vector<Claim> offers;
    collectListeners(root, offers);

    Finger finger{Touch(id, point), {}};
    for (auto offer = offers.rbegin(); offer != offers.rend() && !finger.touch.stopped; ++offer) {
        const RefPtr<Node> node = offer->hold();
        // A copy, so the function survives if the callback replaces the listener's handler.
        const auto began = offer->listener->onTouchBegan;
        if (!node || !began || !began(&finger.touch)) continue;
        finger.claims.push_back(*offer);
        if (offer->listener->swallows) break;
    }
    // Stored even without claims, so that it still counts as a finger that is down.
    fingers.emplace(id, std::move(finger));
}

void EventDispatcher::touchMoved(int id, Vec2 point) {
    const auto found = fingers.find(id);
    if (found == fingers.end()) return;
    Touch& tracked = found->second.touch;
    tracked.previous = std::exchange(tracked.current, point);

    // The callbacks get a copy, since one of them may cancel the touch and erase the entry. The
    // flag is reset because a stop holds for one event only.
    Finger finger = found->second;
    finger.touch.stopped = false;
    for (const Claim& claim : finger.claims) {
        if (const RefPtr<Node> node = claim.hold()) fire(claim.listener->onTouchMoved, &finger.touch);
        if (finger.touch.stopped) break;
    }
}

void EventDispatcher::touchEnded(int id, Vec2 point) {
    if (const auto found = fingers.find(id); found != fingers.end()) {
        Touch& tracked = found->second.touch;
        tracked.previous = std::exchange(tracked.current, point);
    }
    lift(id, &TouchListener::onTouchEnded);
}

void EventDispatcher::touchCancelled(int id) { lift(id, &TouchListener::onTouchCancelled); }

void EventDispatcher::cancelAllTouches() {
    while (!fingers.empty()) touchCancelled(fingers.begin()->first);
}

void EventDispatcher::endAllTouches() {
    while (!fingers.empty()) lift(fingers.begin()->first, &TouchListener::onTouchEnded);
}

void EventDispatcher::lift(int id, Handler handler) {
    // Taking the entry out first means that a nested lift of the same finger finds nothing, and
    // that the loops over all fingers make progress.
    auto entry = fingers.extract(id);
    if (!entry) return;
    Finger& finger = entry.mapped();
    for (const Claim& claim : finger.claims)
        if (const RefPtr<Node> node = claim.hold()) fire(claim.listener.get()->*handler, &finger.touch);
}

void EventDispatcher::keyPressed(KeyCode key) { reportKey(&KeyboardListener::onKeyPressed, key); }

void EventDispatcher::keyReleased(KeyCode key) { reportKey(&KeyboardListener::onKeyReleased, key); }

void EventDispatcher::reportKey(std::function<void(KeyCode)> KeyboardListener::*handler, KeyCode key) {
    if (!root) return;
    // The copy lets a handler add listeners; they hear the next key.
    for (const KeyboardListener& listener : std::vector(keyboardListeners)) fire(listener.*handler, key);
}

}  // namespace engine
