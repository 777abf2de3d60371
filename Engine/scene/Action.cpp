#include "Engine/scene/Action.h"

namespace engine {

void TimedAction::onStart() {
    elapsed = 0;
    finished = false;
}

void TimedAction::step(float dt) {
    // Thirty steps of 1/60 s must make half a second, whichever way they were rounded.
    constexpr double kRounding = 1e-5;
    elapsed += dt;
    finished = elapsed + kRounding >= duration;
    seek(finished ? duration : elapsed);
}

}  // namespace engine
