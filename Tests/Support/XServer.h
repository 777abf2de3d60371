#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Tests/Support/Program.h"

struct _XDisplay;

// An X server of the test's own, as a desktop of that size, with or without a window manager, a look at its windows as
// a person sees them, a keyboard and a mouse, and a window of another program. DISPLAY names it from then on, in this
// process and those that it starts, and SDL draws on it. `reason` says why there is none where one cannot be started.
class XServer {
public:
    struct Desk {
        int width = 0, height = 0;
        // The program's name, as "openbox", "icewm" or "fluxbox"; none if empty.
        std::string windowManager;
        // A screen that can change its size, as a monitor that is changed or unplugged: an X server in a window of
        // another, which changes the screen as its window changes size.
        bool resizable = false;
    };
    explicit XServer(const Desk& desk);
    // Under openbox if `windowManager`.
    XServer(int width, int height, bool windowManager);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool started() const { return connection != nullptr; }
    const std::string& reason() const { return why; }
    // As DISPLAY names it.
    const std::string& name() const { return display; }

    // A top-level window of a program, whatever frame a window manager gave it, on the desktop: its title, the
    // program's name and class as it names them for the desktop, the window that it is a dialog of (0 for none), and
    // the states it asks of a window manager (as "_NET_WM_STATE_SKIP_TASKBAR").
    struct Window {
        unsigned long id;
        std::string title, program, programClass;
        int x, y, width, height;
        bool viewable;
        unsigned long transientFor;
        std::vector<std::string> states;
    };
    std::vector<Window> windows();
    // Minimises the window, as its button in a frame would, or without a window manager takes it off the screen; and
    // back.
    void minimise(unsigned long window);
    void restore(unsigned long window);
    // The smallest box around the pixels of a colour, 0xRRGGBB, in the part of a window that is on the screen; empty if
    // there are none.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Box&) const = default;
    };
    Box extentOf(unsigned long window, unsigned colour);
    // Whether the window, or one inside it, has the keyboard.
    bool hasKeys(unsigned long window);
    // Presses and lets go of keys as xdotool names them (Return, space, Tab, shift+Tab, Escape), through the server's
    // test extension, as a player's keyboard would, to whatever window has the keyboard. Tests that press keys skip
    // where xdotool is not installed.
    void press(const std::string& keys);
    // Clicks the left button there, in the screen's pixels.
    void click(int x, int y);
    // Opens a window of another program, filled with a colour, 0xRRGGBB, and makes it the active one, as a player who
    // turns to that program does. The window lasts as long as the server.
    unsigned long openOtherProgram(int x, int y, int width, int height, unsigned colour);
    void activate(unsigned long window);
    // The screen's size now.
    Box screen();
    // Of a resizable server: the screen takes the new size, as when another monitor is plugged in. False if it did not.
    bool resizeScreen(int width, int height);
    // The server goes away, as at a logout.
    void kill();

private:
    // Into `into`; DISPLAY names the server that it is shown on, if it is shown on one.
    bool startServer(std::optional<Program>& into, std::vector<std::string> command);
    bool startWindowManager(const std::string& name);

    // The outer server of a resizable one, and a connection to it.
    std::optional<Program> outer;
    _XDisplay* outerConnection = nullptr;
    std::optional<Program> server, manager;
    _XDisplay* connection = nullptr;
    std::string display, why;
    bool managed = false;
};
