#include "Tests/Support/XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Far longer than a server or a window manager takes to start on a busy machine.
constexpr auto kStartPatience = 30s;
constexpr auto kPoll = 50ms;

// Its output goes nowhere; `parentsEnd` is closed in it.
pid_t spawn(const std::vector<std::string>& command, int parentsEnd = -1) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (parentsEnd >= 0) posix_spawn_file_actions_addclose(&actions, parentsEnd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void stop(pid_t& pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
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
    int pipe[2];
    if (::pipe(pipe) != 0) {
        why = "no pipe";
        return;
    }
    // The server names a free display itself, on the pipe.
    server = spawn({"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0",
                    std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"},
                   pipe[0]);
    close(pipe[1]);
    std::string number;
    for (char c; server > 0 && read(pipe[0], &c, 1) == 1 && c != '\n';) number += c;
    close(pipe[0]);
    if (server <= 0 || number.empty()) {
        why = "Xvfb cannot be started";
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
    manager = spawn({"openbox", "--sm-disable"});
    if (manager <= 0) return false;
    // A window manager is at work once it names itself on the root window.
    const Atom check = XInternAtom(connection, "_NET_SUPPORTING_WM_CHECK", False);
    for (auto waited = 0ms; waited < kStartPatience; waited += kPoll) {
        if (!text(connection, DefaultRootWindow(connection), check).empty()) return managed = true;
        if (waitpid(manager, nullptr, WNOHANG) == manager) {
            manager = -1;
            return false;
        }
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

void XServer::kill() {
    if (connection) XCloseDisplay(connection);
    connection = nullptr;
    if (server > 0) ::kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
    server = -1;
}
