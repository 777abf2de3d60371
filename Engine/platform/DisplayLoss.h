// What the game does when its X server goes away under it, as at a logout or the end of a remote session.
#pragma once

struct _XDisplay;

namespace engine {

// Left to itself, Xlib ends the process from whichever thread first finds the display gone, while the other threads
// still run, and the game dies half torn down; nor can the call that found it go on. Instead the game ends as SIGTERM
// ends it, saving what that saves, with one line in the log: where the game's own thread finds the loss, it closes the
// game there and then; a thread that finds it on the display of another part of the process (the host's dialogs)
// waits for the game to close, and then ends the process itself.
class DisplayLoss {
public:
    // Takes over Xlib's handling of a lost connection for every display of the process. The game's thread calls it
    // before it opens its window, and again with its own display once the window is open.
    static void watch(_XDisplay* ours = nullptr);
    // Java's toolkit puts in its own handler, which only prints, when it opens its display: this takes over again.
    static void watchAgain();
    // Whether a display of the process has gone away.
    static bool happened();
    // The game calls these as it begins to close, and once all is saved.
    static void closing();
    static void saved();
};

}  // namespace engine
