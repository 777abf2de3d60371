#pragma once

#include <cstddef>

// The bytes that C++ code holds from operator new: those of the game, the engine and the libraries that they use in
// C++. The GL driver's own heap, which keeps each texture's pixels for as long as it sees fit, and the JVM's are not
// among them, so that the figure moves with what the game holds rather than with how busy the machine is.
std::size_t heldBytes();

// Under the sanitizer nothing is counted: its own operator new catches a delete that does not match its new, which
// counting would hide, and its leak check stands in for the weight.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kCountsHeldBytes = false;
#else
constexpr bool kCountsHeldBytes = true;
#endif
