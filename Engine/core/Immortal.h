#pragma once

namespace engine {

// The process's one T, built on first use and never destroyed, so that nothing depends on the order of exit handlers.
// Call it from a source file only: that keeps it single when the game is a shared library.
template <class T>
T& immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace engine
