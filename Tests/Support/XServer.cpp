#include "Tests/Support/XServer.h"

// Before X's headers, whose macros take some of its names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Far longer than a server or a window manager takes to start on a busy machine.
constexpr auto kStartPatience = 30s;
// As long as a test may last: the server and the window manager live as long as it does.
constexpr auto kLifetime = 900s;
constexpr auto kPoll = 50ms;

// What they say goes nowhere.
const Program::Setup kQuiet{.outputFile = "/dev/null", .errorFile = "/dev/null", .patience = kLifetime};

// Asks it to end, as a session's end does, and waits for it.
void stop(std::optional<Program>& program) {
    if (!program) return;
    program->signal(SIGTERM);
    program->wait();
    program.reset();
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

std::string text(Display* display, ::Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* bytes = nullptr;
    std::string value;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type, &format, &count, &after,
                           &bytes) == Success &&
        bytes) {
        value.assign(reinterpret_cast<char*>(bytes), count * (format / 8));
        XFree(bytes);
    }
    return value;
}

}  // namespace

XServer::XServer(int width, int height, bool windowManager) {
    if (!onPath("Xvfb") || (windowManager && !onPath("openbox"))) {
        why = std::string(onPath("Xvfb") ? "openbox" : "Xvfb") + " is not installed";
        return;
    }
    // The server names a free display itself, on its output.
    server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0",
                                            std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten",
                                            "tcp", "-noreset"},
                   Program::Setup{.errorFile = "/dev/null", .patience = kLifetime});
    for (auto waited = 0ms;
         waited < kStartPatience && server->output().find('\n') == std::string::npos && server->readFor(kPoll);
         waited += kPoll) {
    }
    const std::string number = server->output().substr(0, server->output().find('\n'));
    if (number.empty() || number.size() == server->output().size() ||
        number.find_first_not_of("0123456789") != std::string::npos) {
        why = "Xvfb cannot be started: " + server->output();
        return;
    }
    display = ":" + number;
    setenv("DISPLAY", display.c_str(), 1);
    // The tests draw off screen, but for those on a desktop.
    unsetenv("SDL_VIDEODRIVER");
    connection = XOpenDisplay(display.c_str());
    if (!connection) {
        why = "Xvfb does not answer";
        return;
    }
    XSetErrorHandler(ignoreErrors);
    if (windowManager && !startWindowManager()) {
        XCloseDisplay(connection);
        connection = nullptr;
        why = "openbox cannot be started";
    }
}

bool XServer::startWindowManager() {
    manager.emplace(std::vector<std::string>{"openbox", "--sm-disable"}, kQuiet);
    // A window manager is at work once it names itself on the root window.
    const Atom check = XInternAtom(connection, "_NET_SUPPORTING_WM_CHECK", False);
    for (auto waited = 0ms; waited < kStartPatience; waited += kPoll) {
        if (!text(connection, DefaultRootWindow(connection), check).empty()) return managed = true;
        if (manager->endsWithin(0ms)) return false;
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

XServer::~XServer() {
    if (connection) XCloseDisplay(connection);
    stop(manager);
    stop(server);
}

std::vector<XServer::Window> XServer::windows() {
    std::vector<Window> seen;
    if (!connection) return seen;
    const Atom wmClass = XA_WM_CLASS, netName = XInternAtom(connection, "_NET_WM_NAME", False);
    const ::Window root = DefaultRootWindow(connection);
    // A program's window is a child of the root, or of the frame that a window manager put it in.
    std::vector<::Window> walk{root};
    for (int depth = 0; depth < 2; ++depth) {
        std::vector<::Window> next;
        for (const ::Window parent : walk) {
            ::Window rootReturn = 0, parentReturn = 0, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(connection, parent, &rootReturn, &parentReturn, &children, &count)) continue;
            for (unsigned i = 0; i < count; ++i) {
                next.push_back(children[i]);
                const std::string program = text(connection, children[i], wmClass);
                XWindowAttributes attributes;
                // A window inside a program's own is no window of a program.
                if (program.empty() || (parent != root && !text(connection, parent, wmClass).empty()) ||
                    !XGetWindowAttributes(connection, children[i], &attributes))
                    continue;
                int x = 0, y = 0;
                ::Window child = 0;
                XTranslateCoordinates(connection, children[i], root, 0, 0, &x, &y, &child);
                std::string title = text(connection, children[i], netName);
                if (title.empty()) title = text(connection, children[i], XA_WM_NAME);
                seen.push_back({children[i], title, program.substr(0, program.find('\0')), x, y, attributes.width,
                                attributes.height, attributes.map_state == IsViewable});
            }
            if (children) XFree(children);
        }
        walk = std::move(next);
    }
    return seen;
}

void XServer::minimise(unsigned long window) {
    if (managed) {
        XIconifyWindow(connection, window, DefaultScreen(connection));
    } else {
        XUnmapWindow(connection, window);
    }
    XSync(connection, False);
}

void XServer::restore(unsigned long window) {
    XMapRaised(connection, window);
    XSync(connection, False);
}

XServer::Box XServer::extentOf(unsigned long window, unsigned colour) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection, window, &attributes)) return {};
    XImage* image = XGetImage(connection, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return {};
    int left = attributes.width, top = attributes.height, right = -1, bottom = -1;
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            if ((XGetPixel(image, x, y) & 0xffffff) != colour) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    XDestroyImage(image);
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

bool XServer::hasKeys(unsigned long window) {
    if (!connection) return false;
    ::Window focus = None;
    int revert = 0;
    XGetInputFocus(connection, &focus, &revert);
    // A toolkit may give the keys to a window of its own inside the one that it shows.
    for (::Window at = focus; at != None && at != PointerRoot;) {
        if (at == window) return true;
        ::Window root = 0, parent = None, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(connection, at, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        at = at == root ? None : parent;
    }
    return false;
}

void XServer::press(const std::string& keys) {
    const Finished pressed = runProgram({"xdotool", "key", keys}, {.joinErrors = true});
    EXPECT_EQ(pressed.status, 0) << "xdotool key " << keys << ": " << pressed.output;
}

void XServer::kill() {
    if (connection) XCloseDisplay(connection);
    connection = nullptr;
    if (server) {
        server->signal(SIGKILL);
        server->wait();
        server.reset();
    }
}
