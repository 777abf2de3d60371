// The ready-made actions. Each is autoreleased and takes its starting values from the node when its turn comes:
//
//     node->runAction(act::sequence({act::eased(act::moveTo(0.5f, home), ease::backOut), act::call(onHome)}));
#pragma once

#include <functional>
#include <vector>

#include "Engine/action/Easing.h"
#include "Engine/core/Geometry.h"
#include "Engine/scene/Action.h"

namespace engine::act {

TimedAction* moveTo(float seconds, Vec2 position);
// Adds to whatever else moves the node meanwhile.
TimedAction* moveBy(float seconds, Vec2 offset);
TimedAction* jumpTo(float seconds, Vec2 position, float height, int jumps);
TimedAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
TimedAction* scaleTo(float seconds, float scale);
TimedAction* scaleTo(float seconds, float scaleX, float scaleY);
// The short way round.
TimedAction* rotateTo(float seconds, float degrees);
TimedAction* rotateBy(float seconds, float degrees);
TimedAction* fadeTo(float seconds, int opacity);
TimedAction* fadeIn(float seconds);
TimedAction* fadeOut(float seconds);
TimedAction* blink(float seconds, int blinks);
// Calls `apply` each frame with the share of the time that has passed, and last with exactly 1.
TimedAction* tween(float seconds, std::function<void(float)> apply);

TimedAction* delay(float seconds);
TimedAction* call(std::function<void()> callback);
TimedAction* show();
TimedAction* hide();
// This stops the node's actions, so nothing that follows it in a sequence runs.
TimedAction* removeSelf();

TimedAction* sequence(const std::vector<TimedAction*>& actions);
TimedAction* together(const std::vector<TimedAction*>& actions);
TimedAction* repeat(TimedAction* action, int times);
TimedAction* forever(TimedAction* action);
TimedAction* eased(TimedAction* action, Easing easing);

// Waits, then calls.
TimedAction* after(float seconds, std::function<void()> callback);
// Runs the action, then calls.
TimedAction* then(TimedAction* action, std::function<void()> callback);

}  // namespace engine::act
