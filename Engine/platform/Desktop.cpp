#include "Engine/platform/Desktop.h"

#include <atomic>
#include <mutex>
#include <set>

#include "Engine/core/Immortal.h"
#include "Engine/core/Log.h"
#include "Engine/platform/DisplayLoss.h"

// Last, as Xlib's inner header takes the names min and max for macros.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/Xutil.h>

namespace engine {
namespace {

std::atomic<unsigned long> gameWindow = 0;
// The game's thread alone.
SDL_Window* watched = nullptr;

// The dialogs' own connection, on which an error that X sends back, as for a window that has just gone, fails the call
// that made it rather than the process: Xlib's handler of errors is the whole process's, and Java's toolkit has it.
struct DialogConnection {
    std::mutex mutex;
    Display* display = nullptr;
    bool opened = false;
    bool failed = false;
    // The dialogs that the last look found minimised while the game's window was shown.
    std::set<unsigned long> leftMinimised;
};

DialogConnection& dialogs() { return immortal<DialogConnection>(); }

int noteError(Display*, xError*, XExtCodes*, int*) {
    dialogs().failed = true;
    return 1;
}

// Null where there is no X.
Display* dialogDisplay() {
    DialogConnection& connection = dialogs();
    if (!connection.opened) {
        connection.opened = true;
        connection.display = XOpenDisplay(nullptr);
        if (connection.display) {
            // Every error on the connection passes by each extension's handler before the process's.
            if (XExtCodes* codes = XAddExtension(connection.display))
                XESetError(connection.display, codes->extension, noteError);
        }
    }
    return DisplayLoss::happened() ? nullptr : connection.display;
}

Atom atom(Display* display, const char* name) { return XInternAtom(display, name, False); }

bool isManagedOn(Display* display) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    const bool managed =
        XGetWindowProperty(display, DefaultRootWindow(display), atom(display, "_NET_SUPPORTING_WM_CHECK"), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &after, &value) == Success &&
        count == 1;
    if (value) XFree(value);
    return managed;
}

// The program's window that holds `window`: the first one up from it that is named by a class, as a window manager
// names the program's windows.
::Window programWindowOf(Display* display, ::Window window) {
    for (::Window at = window; at != None;) {
        XClassHint hint{};
        if (XGetClassHint(display, at, &hint)) {
            XFree(hint.res_name);
            XFree(hint.res_class);
            return at;
        }
        ::Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, at, &root, &parent, &children, &count)) return None;
        if (children) XFree(children);
        if (parent == root) return at;
        at = parent;
    }
    return None;
}

// As a window manager has it, which notes its state on the window.
bool isMinimised(Display* display, ::Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    const Atom state = atom(display, "WM_STATE");
    const bool minimised = XGetWindowProperty(display, window, state, 0, 1, False, state, &type, &format, &count,
                                              &after, &value) == Success &&
                           value && format == 32 && count == 1 && *reinterpret_cast<long*>(value) == IconicState;
    if (value) XFree(value);
    return minimised;
}

// On the screen as X has it now, which the game's thread may not have heard yet.
bool isViewable(Display* display, ::Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Transient for the game's window, and of the kind of a dialog.
void ownDialog(Display* display, ::Window dialog, ::Window game) {
    XSetTransientForHint(display, dialog, game);
    const Atom type = atom(display, "_NET_WM_WINDOW_TYPE_DIALOG");
    XChangeProperty(display, dialog, atom(display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
}

}  // namespace

void Desktop::noteGameWindow(unsigned long window) { gameWindow = window; }

void Desktop::forgetGameWindow() {
    gameWindow = 0;
    watched = nullptr;
}

unsigned long Desktop::adoptDialog(unsigned long window) {
    const std::lock_guard lock(dialogs().mutex);
    Display* display = dialogDisplay();
    const ::Window game = gameWindow;
    if (!display || !game) return 0;
    dialogs().failed = false;
    const ::Window dialog = programWindowOf(display, window);
    if (dialog == None) return 0;
    XClassHint gameClass{};
    if (XGetClassHint(display, game, &gameClass)) {
        XSetClassHint(display, dialog, &gameClass);
        XFree(gameClass.res_name);
        XFree(gameClass.res_class);
    }
    ownDialog(display, dialog, game);
    // Read as the window is shown: the game's own task stands for it.
    const Atom states[] = {atom(display, "_NET_WM_STATE_SKIP_TASKBAR"), atom(display, "_NET_WM_STATE_SKIP_PAGER")};
    XChangeProperty(display, dialog, atom(display, "_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states), 2);
    XSync(display, False);
    if (dialogs().failed) {
        logDebug("A dialog could not be made one of the game's window");
        return 0;
    }
    return dialog;
}

void Desktop::keepDialog(unsigned long dialog) {
    DialogConnection& connection = dialogs();
    const std::lock_guard lock(connection.mutex);
    Display* display = dialogDisplay();
    const ::Window game = gameWindow;
    if (!display || !game || !dialog) return;
    connection.failed = false;
    ::Window owner = None;
    const bool owned = XGetTransientForHint(display, dialog, &owner) && owner == game;
    if (!owned) ownDialog(display, dialog, game);
    // At two looks, as a window manager minimises a window and its dialogs one after another.
    const bool gameShown = isViewable(display, game) && !isMinimised(display, game);
    if (gameShown && isMinimised(display, dialog)) {
        // Asked of a window manager, this shows a minimised window again.
        if (!connection.leftMinimised.insert(dialog).second) {
            XMapWindow(display, dialog);
            connection.leftMinimised.erase(dialog);
        }
    } else {
        connection.leftMinimised.erase(dialog);
    }
    XSync(display, False);
}

void Desktop::giveKeysToGame() {
    const std::lock_guard lock(dialogs().mutex);
    Display* display = dialogDisplay();
    const ::Window game = gameWindow;
    if (!display || !game) return;
    dialogs().failed = false;
    if (!isViewable(display, game)) return;
    XSetInputFocus(display, game, RevertToParent, CurrentTime);
    // So that a window manager, which may keep the keyboard where it was before, makes the game its active window.
    if (isManagedOn(display)) {
        XEvent activate{};
        activate.xclient.type = ClientMessage;
        activate.xclient.window = game;
        activate.xclient.message_type = atom(display, "_NET_ACTIVE_WINDOW");
        activate.xclient.format = 32;
        // Asked by the program itself.
        activate.xclient.data.l[0] = 1;
        activate.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &activate);
    }
    XSync(display, False);
}

bool Desktop::dialogHasKeys(unsigned long dialog) {
    const std::lock_guard lock(dialogs().mutex);
    Display* display = dialogDisplay();
    if (!display || !dialog) return false;
    dialogs().failed = false;
    ::Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // A toolkit gives the keys to a window of its own inside the one that it shows.
    for (::Window at = focus; at != None && at != PointerRoot;) {
        if (at == dialog) return true;
        ::Window root = None, parent = None, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, at, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        at = at == root ? None : parent;
    }
    return false;
}

std::pair<int, int> Desktop::screenSize() {
    const std::lock_guard lock(dialogs().mutex);
    Display* display = dialogDisplay();
    XWindowAttributes root;
    if (!display || !XGetWindowAttributes(display, DefaultRootWindow(display), &root)) return {0, 0};
    return {root.width, root.height};
}

bool Desktop::isManaged() {
    const std::lock_guard lock(dialogs().mutex);
    Display* display = dialogDisplay();
    return display && isManagedOn(display);
}

void Desktop::watchScreen(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return;
    Display* display = system.info.x11.display;
    const ::Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, root, &attributes)) return;
    // Beside whatever SDL hears of the root window.
    XSelectInput(display, root, attributes.your_event_mask | StructureNotifyMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    watched = window;
}

void Desktop::handleEvent(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !watched || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type != ConfigureNotify || x.xconfigure.window != DefaultRootWindow(x.xconfigure.display)) return;
    logInfo("The screen is now {}x{}", x.xconfigure.width, x.xconfigure.height);
    // A window manager fits a full-screen window to the screen by itself.
    if (!(SDL_GetWindowFlags(watched) & SDL_WINDOW_FULLSCREEN) || isManagedOn(x.xconfigure.display)) return;
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(watched, &system) || system.subsystem != SDL_SYSWM_X11) return;
    XMoveResizeWindow(x.xconfigure.display, system.info.x11.window, 0, 0, x.xconfigure.width, x.xconfigure.height);
}

}  // namespace engine
