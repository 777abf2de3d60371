#include "Tests/Host/Desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr milliseconds kPoll{100};
constexpr seconds kServerStart{20};
constexpr seconds kEnding{10};
constexpr int kFirstDisplay = 100, kDisplays = 800, kTries = 20;

std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// As xwininfo writes a window's number.
std::string hex(const std::string& decimal) {
    char written[32];
    std::snprintf(written, sizeof written, "0x%lx", std::stoul(decimal));
    return written;
}

bool installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null").c_str()) == 0;
}

// Runs the command in a process group of its own, with its output in the log, and the descriptor `keep` (if any)
// left open for it as descriptor 3.
pid_t spawn(const std::string& command, const std::string& display, const std::string& log, int keep = -1) {
    const pid_t child = fork();
    if (child != 0) {
        // Both sides set the group, so that it is set whichever runs first.
        if (child > 0) setpgid(child, child);
        return child;
    }
    setpgid(0, 0);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    if (keep >= 0) dup2(keep, 3);
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
    _exit(127);
}

// Ends it, if it is still running, and waits for it: the status it ended with, or -1.
int end(pid_t child) {
    if (child <= 0) return -1;
    kill(-child, SIGTERM);
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + kEnding;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

Desktop::Desktop(int width, int height, Manager manager) : width(width), height(height) {
    for (const char* program : {"Xvfb", "xdotool", "xprop"}) {
        if (!installed(program)) missing = std::string(program) + " is not installed";
    }
    if (manager == Manager::Openbox && !installed("openbox")) missing = "openbox is not installed";
    if (!missing.empty()) return;

    // Other X servers may come and go on the low numbers, so that this one starts well above them, at a number of its
    // own, and writes it once it takes connections.
    const int first = kFirstDisplay + getpid() % kDisplays;
    for (int number = first; number < first + kTries && display.empty(); ++number) {
        int ready[2];
        if (pipe(ready) != 0) break;
        server = spawn("Xvfb :" + std::to_string(number) + " -displayfd 3 -nolisten tcp -screen 0 " +
                           std::to_string(width) + "x" + std::to_string(height) + "x24",
                       "", folder / "server.log", ready[1]);
        close(ready[1]);
        pollfd said{.fd = ready[0], .events = POLLIN, .revents = 0};
        char written[16] = {};
        if (poll(&said, 1, static_cast<int>(milliseconds(kServerStart).count())) == 1 &&
            read(ready[0], written, sizeof written - 1) > 0) {
            display = ":" + std::to_string(std::atoi(written));
        } else {
            end(server);
            server = -1;
        }
        close(ready[0]);
    }
    if (display.empty()) {
        missing = "the X server did not start: " + contents(folder / "server.log");
        return;
    }
    if (manager == Manager::Openbox) {
        this->manager = spawn("openbox", display, folder / "manager.log");
        // It has taken the screen once it has set its own window on the root.
        for (int i = 0; i < 100 && run("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") == std::string::npos;
             ++i)
            std::this_thread::sleep_for(kPoll);
    }
}

Desktop::~Desktop() {
    end(game);
    end(manager);
    end(server);
}

void Desktop::startGame(const std::string& options) {
    // The tests draw off any screen, but the game is to open its window on this one.
    game = spawn(std::string("env -u SDL_VIDEODRIVER " LAUNCHER) + " --size " + std::to_string(width) + "x" +
                     std::to_string(height) + " --data-dir " + dataFolder + " " + options,
                 display, folder / "game.log");
}

int Desktop::waitForExit(seconds patience) {
    const auto until = std::chrono::steady_clock::now() + patience;
    while (game > 0 && std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(game, &status, WNOHANG) == game) {
            game = -1;
            gameStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return game > 0 ? -1 : gameStatus;
}

std::vector<std::pair<std::string, std::string>> Desktop::cardWindows() const {
    std::vector<std::pair<std::string, std::string>> shown;
    if (game <= 0) return shown;
    std::istringstream windows(run("xdotool search --onlyvisible --pid " + std::to_string(game)));
    for (std::string window; windows >> window;) {
        // The game's own window is SDL's, named after the program; the cards are Swing's.
        if (run("xprop -id " + window + " WM_CLASS").find("= \"java\", \"java\"") != std::string::npos) continue;
        std::string title = run("xdotool getwindowname " + window);
        if (!title.empty() && title.back() == '\n') title.pop_back();
        shown.emplace_back(window, title);
    }
    return shown;
}

std::vector<std::string> Desktop::cards() const {
    std::vector<std::string> titles;
    for (const auto& [window, title] : cardWindows()) titles.push_back(title);
    return titles;
}

bool Desktop::hasKeys(const std::string& window) const {
    std::string focused = run("xdotool getwindowfocus");
    if (!focused.empty() && focused.back() == '\n') focused.pop_back();
    if (focused.empty()) return false;
    // Swing gives the keys to a window of its own inside the card's.
    return focused == window ||
           run("xwininfo -tree -id " + focused).find("Parent window id: " + hex(window)) != std::string::npos;
}

bool Desktop::waitForCard(const std::string& title, seconds patience) const {
    const auto until = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < until) {
        for (const auto& [window, shown] : cardWindows()) {
            if (shown == title && hasKeys(window)) return true;
        }
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

bool Desktop::waitForNoCard(seconds patience) const {
    const auto until = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < until) {
        if (cards().empty()) return true;
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

void Desktop::key(const std::string& name) const { run("xdotool key " + name); }

void Desktop::click(int x, int y) const {
    run("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

std::string Desktop::log() const { return contents(folder / "game.log"); }

std::string Desktop::run(const std::string& command) const {
    std::string output;
    FILE* pipe = popen(("DISPLAY=" + display + " " + command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return output;
    for (char buffer[4096]; std::fgets(buffer, sizeof buffer, pipe);) output += buffer;
    pclose(pipe);
    return output;
}
