#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tests/Support/Program.h"
#include "Tests/Support/XServer.h"

// The real game as a player starts it, by its launcher, in English, on the X server that DISPLAY names, from a folder
// of its own: it keeps its data in `data` there and writes its output and errors to `output` there.
class LaunchedGame {
public:
    using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

    // Of a window of that size, as "1280x720", or full screen where `size` is kFullScreen; `environment` changes the
    // game's own.
    LaunchedGame(const std::string& folder, const std::string& size, Environment environment = {});
    static constexpr const char* kFullScreen = "full screen";

    std::string data() const { return here + "/data"; }
    // All that it has written so far.
    std::string output() const;

    void signal(int number) const { game.signal(number); }
    // Its status once it has ended within that time.
    std::optional<int> endsWithin(std::chrono::milliseconds time) { return game.endsWithin(time); }
    // Its status once it has ended by itself; one that plays on for too long is killed.
    int wait() { return game.wait(); }

    // The game's own window on that desktop, and the host's cards over it, shown or not: the dialogs of that window, or
    // while there is none, the host's windows.
    static std::optional<XServer::Window> window(XServer& x);
    static std::vector<XServer::Window> cards(XServer& x);

private:
    const std::string here;
    Program game;
};

// The game writes in the folder while it is read, so a file may come or go.
bool anyFileHolds(const std::string& folder, const std::string& text);
