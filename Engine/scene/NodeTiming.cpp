// A node's actions and schedules.
#include <algorithm>

#include "Engine/scene/Action.h"
#include "Engine/scene/Director.h"
#include "Engine/scene/Node.h"

namespace engine {
namespace {

const char* const kUpdateKey = "Node::update";

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }

}  // namespace

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // Held first, because stopAction on the previous node may drop the last other reference. The
    // action leaves its old list before it joins this one, so two nodes do not step it.
    const RefPtr<Action> held(action);
    if (Node* previous = action->getTarget()) previous->stopAction(action);
    // The flag keeps a node from being registered again with each further action.
    if (!std::exchange(animated, true)) Director::getInstance()->animatedNodes.emplace_back(this);
    actions.push_back(held);
    action->start(this);
    return action;
}

void Node::stopAction(Action* action) {
    const auto found = std::find(actions.begin(), actions.end(), action);
    if (found == actions.end()) return;
    const RefPtr<Action> held = *found;
    actions.erase(found);
    held->stop();
}

void Node::stopAllActions() {
    // The list is emptied before the first stop(), so a stop that starts or ends actions on this
    // node does not disturb the loop.
    for (Action* action : std::exchange(actions, {})) action->stop();
}

void Node::stepActions(float dt) {
    // Walks a copy, since a step may change the list. The check is made anew for each action: an
    // earlier step may have taken the node off stage or given a later action another target.
    for (Action* action : std::vector(actions)) {
        if (!isRunning() || action->getTarget() != this) continue;
        action->step(dt);
        if (action->isDone()) stopAction(action);
    }
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    // Lets unscheduleAllCallbacks pass over the scheduler when this node has scheduled nothing
    // since the last clearing.
    hasScheduled = true;
    scheduler().add(this, this, key, std::move(callback), {.delay = interval, .interval = interval});
}

void Node::scheduleOnce(std::function<void()> callback, float delay, const std::string& key) {
    hasScheduled = true;
    scheduler().add(this, this, key, [callback = std::move(callback)](float) { fire(callback); },
                    {.delay = delay, .repeats = false});
}

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(this, key); }

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }

void Node::unscheduleAllCallbacks() {
    if (std::exchange(hasScheduled, false)) scheduler().unscheduleAll(this);
}

void Node::scheduleUpdate() {
    // The fixed key means that a second call finds the running task and adds no other.
    schedule([this](float dt) { update(dt); }, 0, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

}  // namespace engine
