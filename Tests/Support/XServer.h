#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Tests/Support/Program.h"

struct _XDisplay;

// An X server of the test's own, as a desktop of that size, with or without a window manager, a look at its windows as
// a person sees them, and a keyboard. DISPLAY names it from then on, in this process and those that it starts, and SDL
// draws on it. `reason` says why there is none where one cannot be started.
class XServer {
public:
    XServer(int width, int height, bool windowManager);
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool started() const { return connection != nullptr; }
    const std::string& reason() const { return why; }
    // As DISPLAY names it.
    const std::string& name() const { return display; }

    // A top-level window of a program, whatever frame a window manager gave it, on the desktop.
    struct Window {
        unsigned long id;
        std::string title, program;
        int x, y, width, height;
        bool viewable;
    };
    std::vector<Window> windows();
    // Minimises the window, as its button in a frame would, or without a window manager takes it off the screen; and
    // back.
    void minimise(unsigned long window);
    void restore(unsigned long window);
    // The smallest box around the pixels of a colour, 0xRRGGBB, in a window; empty if there are none.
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
    // The server goes away, as at a logout.
    void kill();

private:
    bool startWindowManager();

    std::optional<Program> server, manager;
    _XDisplay* connection = nullptr;
    std::string display, why;
    bool managed = false;
};
