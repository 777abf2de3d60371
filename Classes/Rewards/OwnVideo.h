#pragma once

#include <functional>

namespace engine {
class Node;
}

// Plays a rewarded video whose result goes to one screen alone, and not to a named reward of BVRewardManager. The
// result is dropped if `owner` has left the stage by then. If no video is ready, the player is told so.
void playOwnVideo(engine::Node* owner, std::function<void(bool skipped)> onEnded);
