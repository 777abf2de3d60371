#pragma once

#include <functional>

namespace engine {

// The game runs on one thread. Other threads hand it work here, and the director runs that work early in the next
// frame, in the order posted.

// The one call that any thread may make.
void runOnGameThread(std::function<void()> work);

// Game thread only: the director's, once a frame.
void runPostedWork();

}  // namespace engine
