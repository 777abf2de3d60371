// What the game asks of the X desktop beside its drawing: that the host's dialogs be dialogs of the game's window, the
// keyboard back to the window when they close, and a full-screen window that fits the screen when the screen changes.
#pragma once

#include <utility>

struct SDL_Window;
union SDL_Event;

namespace engine {

class Desktop {
public:
    // The game's thread notes its X window as it opens, and forgets it as it closes.
    static void noteGameWindow(unsigned long window);
    static void forgetGameWindow();

    // The rest are for the host's dialogs, which call them from their own thread, on a connection to X of their own.

    // Makes the program's window that holds `window`, which is one of this process's and not yet shown, a dialog of the
    // game's window to the desktop, as the desktop's own dialogs are: transient for it and of its class, so that a
    // window manager keeps it above the game alone, hides and shows it with the game, and gives it no task of its own.
    // Gives the program's window, or 0 if there is no game's window on X.
    static unsigned long adoptDialog(unsigned long window);
    // A toolkit may take back what makes a window a dialog of the game's as it is shown, hidden or minimised, and a
    // window manager that saw it go then leaves the dialog minimised when the game's window comes back: this puts both
    // back, the second once X has shown the game's window with the dialog minimised at two looks in a row.
    static void keepDialog(unsigned long dialog);
    // The keyboard goes to the game's window, as a dialog that had it closes. Nothing if the window is not on the
    // screen.
    static void giveKeysToGame();
    // Whether X gives the keyboard to the dialog, or to a window inside it, now.
    static bool dialogHasKeys(unsigned long dialog);
    // The screen's width and height now, as X has it, which a toolkit may not have heard of yet; 0 where there is no X.
    static std::pair<int, int> screenSize();
    // Whether a window manager runs on the desktop, which then hides and shows the dialogs with the game's window.
    static bool isManaged();

    // The game's thread: from when the window opens, hears the screen change size, and then fits a full-screen window
    // to it where no window manager does. Call handleEvent() with each event of the window's.
    static void watchScreen(SDL_Window* window);
    static void handleEvent(const SDL_Event& event);
};

}  // namespace engine
