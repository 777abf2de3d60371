// What the game does when its X server goes away under it, as at a logout or the end of a remote session.
#pragma once

struct _XDisplay;

namespace engine {

// Left to itself, Xlib ends the process from whichever thread first finds the display gone, while the other threads
// still run, and the game dies half torn down. Instead the game ends as SIGTERM ends it: it quits after the frame,
// saves, and closes, with one line in the log. A thread that found the display of another part of the process gone
// (the host's dialogs) waits for that, and then ends the process itself, as Xlib would end it on its return.
class DisplayLoss {
public:
    // Takes over Xlib's handling of a lost connection for every display of the process, from the game's thread; the
    // game's own display is `ours`.
    static void watch(_XDisplay* ours);
    // Java's toolkit puts in its own handler, which only prints, when it opens its display: this takes over again.
    static void watchAgain();
    // Whether a display of the process has gone away.
    static bool happened();
    // The game calls these as it begins to close, and once all is saved.
    static void closing();
    static void saved();
};

}  // namespace engine
