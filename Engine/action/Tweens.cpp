// The actions that change one property of their node.
#include <algorithm>
#include <cmath>

#include "Engine/action/Actions.h"
#include "Engine/scene/Node.h"

namespace engine::act {
namespace {

using Apply = std::function<void(float)>;

// `begin` is called at every start and not when the action is built. What it captures is therefore
// the node's state when its turn comes, after earlier actions in a sequence, and the same action
// can run again from wherever the node is by then.
class Tween : public TimedAction {
public:
    // `begin` looks at the node as the action starts, and answers with what to do at each share of the time.
    Tween(float seconds, std::function<Apply(Node*)> begin) : TimedAction(seconds), begin(std::move(begin)) {}

    // Without a duration the first seek already applies the end, share 1, and 0 / 0 is avoided.
    // The share is not limited to 0 to 1, since an easing may overshoot. delay() leaves `apply`
    // empty, and calling an empty std::function directly would throw.
    void seek(double seconds) override { fire(apply, getDuration() > 0 ? float(seconds / getDuration()) : 1.f); }

private:
    void onStart() override {
        TimedAction::onStart();
        apply = begin(getTarget());
    }

    std::function<Apply(Node*)> begin;
    Apply apply;
};

// Lands exactly on `to`, which mix() may miss by a rounding error.
template <class T>
T towards(const T& from, const T& to, float t) {
    return t == 1 ? to : mix(from, to, t);
}

Vec2 hop(float t, float height, int jumps) {
    // The phase is the share of the current jump, and 4 * phase * (1 - phase) peaks at 1 in its
    // middle: with two jumps, t = 0.25 is at full height. At t = 1 the phase is 0 again, so the
    // node lands without an offset. Zero jumps keep it at 0 throughout, which is how moveTo() gets
    // a straight line.
    const float phase = std::fmod(t * jumps, 1.f);
    return {0, height * 4 * phase * (1 - phase)};
}

TimedAction* instant(void (*change)(Node*)) {
    return construct<Tween>(0, [change](Node* node) { return [change, node](float) { change(node); }; });
}

}  // namespace

TimedAction* moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0, 0); }

TimedAction* jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return construct<Tween>(seconds, [=](Node* node) {
        return [=, from = node->getPosition()](float t) {
            // Sets the position outright, so whatever else moved the node since the last frame is
            // lost; moveBy() keeps it.
            node->setPosition(towards(from, position, t) + hop(t, height, jumps));
        };
    });
}

TimedAction* moveBy(float seconds, Vec2 offset) {
    return construct<Tween>(seconds, [=](Node* node) {
        // Where the node started, shifted by what others have done to it since, and where this action last left it.
        const auto state = std::make_shared<std::pair<Vec2, Vec2>>(node->getPosition(), node->getPosition());
        // This lambda cannot change its own captures and std::function may copy it, so the running
        // state sits behind the shared pointer.
        return [=](float t) {
            auto& [base, last] = *state;
            // Moving by 10 from 0, the node is at 5 at half time. If something else then puts it
            // at 8, the base becomes 3 and the end 13.
            base += node->getPosition() - last;
            last = base + offset * t;
            node->setPosition(last);
        };
    });
}

TimedAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return construct<Tween>(seconds, [=](Node* node) {
        return [=, from = node->getPosition()](float t) {
            const float u = 1 - t;
            // The four weights add up to 1. At t = 0 only `from` is left and at t = 1 only `end`,
            // so the curve meets both exactly and is merely pulled towards the control points.
            node->setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                              end * (t * t * t));
        };
    });
}

TimedAction* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

TimedAction* scaleTo(float seconds, float scaleX, float scaleY) {
    return construct<Tween>(seconds, [=](Node* node) {
        return [=, x = node->getScaleX(), y = node->getScaleY()](float t) {
            node->setScale(towards(x, scaleX, t), towards(y, scaleY, t));
        };
    });
}

TimedAction* rotateTo(float seconds, float degrees) {
    return construct<Tween>(seconds, [=](Node* node) {
        // The remainder lies between -180 and 180, so the node turns the shorter way. From 350 to
        // 10 it is 20, and the turn starts at -10, which looks the same as 350.
        const float from = degrees - std::remainder(degrees - node->getRotation(), 360.f);
        return [=](float t) { node->setRotation(towards(from, degrees, t)); };
    });
}

TimedAction* rotateBy(float seconds, float degrees) {
    return construct<Tween>(seconds, [=](Node* node) {
        // Unlike rotateTo(), takes the angle literally: 720 turns twice.
        return [=, from = node->getRotation()](float t) { node->setRotation(from + degrees * t); };
    });
}

TimedAction* fadeTo(float seconds, int opacity) {
    return construct<Tween>(seconds, [=](Node* node) {
        return [=, from = float(node->getOpacity())](float t) {
            // Rounds to the nearest step and does not cut off: half way from 0 to 255 gives 128.
            node->setOpacity(std::lround(mix(from, float(opacity), t)));
        };
    });
}

TimedAction* fadeIn(float seconds) { return fadeTo(seconds, 255); }

TimedAction* fadeOut(float seconds) { return fadeTo(seconds, 0); }

TimedAction* blink(float seconds, int blinks) {
    return construct<Tween>(seconds, [=](Node* node) {
        return [=, wasVisible = node->isVisible()](float t) {
            // Each blink is hidden for its first half and shown for its second. The end restores
            // what was found at the start, so a node that was hidden stays hidden.
            node->setVisible(t >= 1 ? wasVisible : std::fmod(t * blinks, 1.f) > 0.5f);
        };
    });
}

TimedAction* tween(float seconds, std::function<void(float)> apply) {
    return construct<Tween>(seconds, [apply = std::move(apply)](Node*) { return apply; });
}

// Applies nothing; only its duration counts, as it holds back the next piece of a sequence.
TimedAction* delay(float seconds) { return tween(seconds, {}); }

TimedAction* call(std::function<void()> callback) {
    return tween(0, [callback = std::move(callback)](float) { fire(callback); });
}

TimedAction* show() {
    return instant([](Node* node) { node->setVisible(true); });
}

TimedAction* hide() {
    return instant([](Node* node) { node->setVisible(false); });
}

TimedAction* removeSelf() {
    return instant([](Node* node) { node->removeFromParent(); });
}

}  // namespace engine::act
