// Actions change a node over time. A node steps its actions once a frame while it is on stage.
// Engine/action/Actions.h has the ready-made ones.
#pragma once

#include "Engine/core/Ref.h"

namespace engine {

class Node;

// An action runs on one node at a time. The node and the action both outlive any step, whatever that step does.
class Action : public Ref {
public:
    // Makes the action ready to run on `node` from its beginning.
    void start(Node* node) {
        target = node;
        onStart();
    }
    virtual void stop() { target = nullptr; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    // Null before the start and after a stop.
    Node* getTarget() const { return target; }

protected:
    virtual void onStart() {}

private:
    Node* target = nullptr;
};

// An action whose length is known, so that it can be a piece of another.
class TimedAction : public Action {
public:
    explicit TimedAction(double seconds) : duration(seconds > 0 ? seconds : 0) {}

    double getDuration() const { return duration; }

    // Shows the state `seconds` after the start. An easing may overshoot either end.
    virtual void seek(double seconds) = 0;

    void step(float dt) final;
    bool isDone() const final { return finished; }

protected:
    void onStart() override;

private:
    double duration;
    double elapsed = 0;
    bool finished = false;
};

}  // namespace engine
