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
constexpr auto kEndPatience = 10s;
// The most that a resizable screen grows to.
constexpr std::pair<int, int> kLargestResizable{3840, 2160};

// What they say goes nowhere.
const Program::Setup kQuiet{.outputFile = "/dev/null", .errorFile = "/dev/null", .patience = kLifetime};

// Asks it to end, as a session's end does, and waits for it; one that hangs as it ends, as a window manager may, is
// killed.
void stop(std::optional<Program>& program) {
    if (!program) return;
    program->signal(SIGTERM);
    if (!program->endsWithin(kEndPatience)) {
        program->signal(SIGKILL);
        program->wait();
    }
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

// The names of the atoms in a property that lists them.
std::vector<std::string> atoms(Display* display, ::Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* bytes = nullptr;
    std::vector<std::string> names;
    if (XGetWindowProperty(display, window, property, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &bytes) ==
            Success &&
        bytes && format == 32) {
        // Xlib gives a list of 32 bits as longs.
        const auto* list = reinterpret_cast<const Atom*>(bytes);
        for (unsigned long i = 0; i < count; ++i) {
            if (char* name = XGetAtomName(display, list[i])) {
                names.emplace_back(name);
                XFree(name);
            }
        }
    }
    if (bytes) XFree(bytes);
    return names;
}

}  // namespace

XServer::XServer(int width, int height, bool windowManager)
    : XServer(Desk{.width = width, .height = height, .windowManager = windowManager ? "openbox" : ""}) {}

XServer::XServer(const Desk& desk) {
    const std::string& wm = desk.windowManager;
    for (const std::string& needed : std::vector<std::string>{"Xvfb", desk.resizable ? "Xephyr" : "", wm}) {
        if (needed.empty() || onPath(needed)) continue;
        why = needed + " is not installed";
        return;
    }
    const std::string size = std::to_string(desk.width) + "x" + std::to_string(desk.height);
    if (desk.resizable) {
        // The outer screen, as large as the inner one may become.
        const std::string largest = std::to_string(std::max(desk.width, kLargestResizable.first)) + "x" +
                                    std::to_string(std::max(desk.height, kLargestResizable.second)) + "x24";
        if (!startServer(outer, {"Xvfb", "-displayfd", "1", "-screen", "0", largest, "-nolisten", "tcp", "-noreset"}))
            return;
        outerConnection = XOpenDisplay(display.c_str());
        setenv("DISPLAY", display.c_str(), 1);
        if (!outerConnection || !startServer(server, {"Xephyr", "-displayfd", "1", "-screen", size, "-resizeable",
                                                      "-nolisten", "tcp", "-noreset"}))
            return;
    } else if (!startServer(
                   server, {"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"})) {
        return;
    }
    setenv("DISPLAY", display.c_str(), 1);
    // The tests draw off screen, but for those on a desktop.
    unsetenv("SDL_VIDEODRIVER");
    connection = XOpenDisplay(display.c_str());
    if (!connection) {
        why = "the X server does not answer";
        return;
    }
    XSetErrorHandler(ignoreErrors);
    if (!wm.empty() && !startWindowManager(wm)) {
        XCloseDisplay(connection);
        connection = nullptr;
        why = wm + " cannot be started";
    }
}

bool XServer::startServer(std::optional<Program>& into, std::vector<std::string> command) {
    const std::string name = command.front();
    // The server names a free display itself, on its output.
    into.emplace(std::move(command), Program::Setup{.errorFile = "/dev/null", .patience = kLifetime});
    for (auto waited = 0ms;
         waited < kStartPatience && into->output().find('\n') == std::string::npos && into->readFor(kPoll);
         waited += kPoll) {
    }
    const std::string number = into->output().substr(0, into->output().find('\n'));
    if (number.empty() || number.size() == into->output().size() ||
        number.find_first_not_of("0123456789") != std::string::npos) {
        why = name + " cannot be started: " + into->output();
        return false;
    }
    display = ":" + number;
    return true;
}

bool XServer::startWindowManager(const std::string& name) {
    std::vector<std::string> command{name};
    if (name == "openbox") command.push_back("--sm-disable");
    manager.emplace(command, kQuiet);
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
    if (outerConnection) XCloseDisplay(outerConnection);
    stop(outer);
}

std::vector<XServer::Window> XServer::windows() {
    std::vector<Window> seen;
    if (!connection) return seen;
    const Atom wmClass = XA_WM_CLASS, netName = XInternAtom(connection, "_NET_WM_NAME", False),
               netState = XInternAtom(connection, "_NET_WM_STATE", False);
    const ::Window root = DefaultRootWindow(connection);
    // A program's window is a child of the root, or lies in the frame that a window manager put it in, as deep as the
    // window managers of the tests put it.
    constexpr int kDeepest = 3;
    std::vector<::Window> walk{root};
    for (int depth = 0; depth < kDeepest; ++depth) {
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
                // A window may name the root as its owner, which is as good as none.
                ::Window owner = 0;
                if (!XGetTransientForHint(connection, children[i], &owner) || owner == root) owner = 0;
                const std::string name = program.substr(0, program.find('\0'));
                std::string programClass = program.substr(std::min(program.size(), name.size() + 1));
                programClass = programClass.substr(0, programClass.find('\0'));
                seen.push_back({children[i], title, name, programClass, x, y, attributes.width, attributes.height,
                                attributes.map_state == IsViewable, owner, atoms(connection, children[i], netState)});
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
    if (!connection || !XGetWindowAttributes(connection, window, &attributes)) return {};
    // X gives the pixels of the part of a window that lies on the screen alone.
    int left = 0, top = 0;
    ::Window child = 0;
    const ::Window root = DefaultRootWindow(connection);
    XTranslateCoordinates(connection, window, root, 0, 0, &left, &top, &child);
    const Box shown = screen();
    const int fromX = std::max(0, -left), fromY = std::max(0, -top);
    const int toX = std::min(attributes.width, shown.width - left),
              toY = std::min(attributes.height, shown.height - top);
    if (toX <= fromX || toY <= fromY) return {};
    XImage* image = XGetImage(connection, window, fromX, fromY, toX - fromX, toY - fromY, AllPlanes, ZPixmap);
    if (!image) return {};
    int minX = toX, minY = toY, maxX = -1, maxY = -1;
    for (int y = fromY; y < toY; ++y) {
        for (int x = fromX; x < toX; ++x) {
            if ((XGetPixel(image, x - fromX, y - fromY) & 0xffffff) != colour) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    XDestroyImage(image);
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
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

void XServer::click(int x, int y) {
    const Finished clicked =
        runProgram({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "click", "1"}, {.joinErrors = true});
    EXPECT_EQ(clicked.status, 0) << "xdotool click: " << clicked.output;
}

unsigned long XServer::openOtherProgram(int x, int y, int width, int height, unsigned colour) {
    if (!connection) return 0;
    const ::Window window =
        XCreateSimpleWindow(connection, DefaultRootWindow(connection), x, y, width, height, 0, 0, colour);
    XStoreName(connection, window, "Another program");
    XClassHint names{const_cast<char*>("another"), const_cast<char*>("Another")};
    XSetClassHint(connection, window, &names);
    // Where the test asks for it, not where a window manager would put it.
    XSizeHints place{};
    place.flags = USPosition | USSize;
    place.x = x;
    place.y = y;
    place.width = width;
    place.height = height;
    XSetWMNormalHints(connection, window, &place);
    XMapRaised(connection, window);
    XSync(connection, False);
    activate(window);
    return window;
}

void XServer::activate(unsigned long window) {
    if (!connection) return;
    // Once the window is shown: a window manager passes over a request for a window that it has not yet taken in.
    XWindowAttributes attributes;
    for (auto waited = 0ms; waited < kStartPatience && XGetWindowAttributes(connection, window, &attributes) &&
                            attributes.map_state != IsViewable;
         waited += kPoll)
        std::this_thread::sleep_for(kPoll);
    XRaiseWindow(connection, window);
    if (managed) {
        // As a task bar asks for it.
        XEvent activate{};
        activate.xclient.type = ClientMessage;
        activate.xclient.window = window;
        activate.xclient.message_type = XInternAtom(connection, "_NET_ACTIVE_WINDOW", False);
        activate.xclient.format = 32;
        activate.xclient.data.l[0] = 2;
        activate.xclient.data.l[1] = CurrentTime;
        XSendEvent(connection, DefaultRootWindow(connection), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &activate);
    } else {
        XSetInputFocus(connection, window, RevertToParent, CurrentTime);
    }
    XSync(connection, False);
}

XServer::Box XServer::screen() {
    if (!connection) return {};
    XWindowAttributes root;
    if (!XGetWindowAttributes(connection, DefaultRootWindow(connection), &root)) return {};
    return {0, 0, root.width, root.height};
}

bool XServer::resizeScreen(int width, int height) {
    if (!outerConnection) return false;
    // The inner server is the one window of a program on the outer.
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(outerConnection, DefaultRootWindow(outerConnection), &root, &parent, &children, &count))
        return false;
    for (unsigned i = 0; i < count; ++i) {
        if (!text(outerConnection, children[i], XA_WM_CLASS).empty())
            XResizeWindow(outerConnection, children[i], width, height);
    }
    if (children) XFree(children);
    XSync(outerConnection, False);
    for (auto waited = 0ms; waited < kStartPatience; waited += kPoll) {
        if (screen() == Box{0, 0, width, height}) return true;
        std::this_thread::sleep_for(kPoll);
    }
    return false;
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
