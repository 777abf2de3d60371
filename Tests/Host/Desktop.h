#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "Tests/Support/TempFolder.h"

// A real X server of its own, of one size, with a window manager over it or none, and the game started on it by its
// launcher. Keys and the mouse go through the server's test extension, as a player's would, to whatever window has
// the keyboard or lies under the pointer.
class Desktop {
public:
    enum class Manager { None, Openbox };

    Desktop(int width, int height, Manager manager = Manager::None);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Empty if the desktop started; else why not, for a test to skip with.
    const std::string& unavailable() const { return missing; }

    // With a data folder of its own, and the window as large as the screen unless the options say otherwise.
    void startGame(const std::string& options = "");
    // The game's status once it has ended within the time, or -1.
    int waitForExit(std::chrono::seconds patience);

    // The titles of the host's cards that are shown, in no order.
    std::vector<std::string> cards() const;
    // Whether a card of that title is shown and has the keys within the time, or no card is shown.
    bool waitForCard(const std::string& title, std::chrono::seconds patience = std::chrono::seconds(60)) const;
    bool waitForNoCard(std::chrono::seconds patience = std::chrono::seconds(30)) const;

    // Names as xdotool knows them: Return, space, Tab, shift+Tab, Escape.
    void key(const std::string& name) const;
    void click(int x, int y) const;

    std::string log() const;
    const std::string& data() const { return dataFolder; }

private:
    // By window, the titles of the cards that are shown.
    std::vector<std::pair<std::string, std::string>> cardWindows() const;
    bool hasKeys(const std::string& window) const;
    // Runs a command on this display, and gives what it printed.
    std::string run(const std::string& command) const;

    int width, height;
    const TempFolder folder;
    const std::string dataFolder = folder / "data";
    std::string missing;
    std::string display;
    pid_t server = -1, manager = -1, game = -1;
    int gameStatus = -1;
};
