#pragma once

#include "Tools/bench/Recorder.h"

namespace bench {

// Launches the game late in its course, and plays by touch through every scene that is timed.
void playTour(drive::Driver& driver, Recorder& recorder);

}  // namespace bench
