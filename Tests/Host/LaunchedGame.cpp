#include "Tests/Host/LaunchedGame.h"

#include <algorithm>
#include <filesystem>

#include "Engine/storage/FileUtils.h"

using namespace engine;

namespace {

// Far longer than a test plays the game for, on a busy machine.
constexpr std::chrono::seconds kLongestGame{120};
// Java keeps windows of a pixel or two, never shown, beside its own.
constexpr int kTiny = 16;
// X knows the game's own window by the program that opened it, and the host's cards as dialogs of that window.
constexpr const char* kGame = "java";
constexpr const char* kTitle = "Cake Shop";

// The folder, with a data folder in it.
const std::string& withData(const std::string& folder) {
    std::filesystem::create_directories(folder + "/data");
    return folder;
}

}  // namespace

LaunchedGame::LaunchedGame(const std::string& folder, const std::string& size, Environment environment)
    : here(withData(folder)),
      game(size == kFullScreen
               ? std::vector<std::string>{LAUNCHER, "--language", "en", "--fullscreen", "--data-dir", "data"}
               : std::vector<std::string>{LAUNCHER, "--language", "en", "--size", size, "--data-dir", "data"},
           {.folder = folder,
            .environment = std::move(environment),
            .joinErrors = true,
            .outputFile = folder + "/output",
            .patience = kLongestGame}) {}

std::string LaunchedGame::output() const { return FileUtils::getInstance()->readFile(here + "/output").value_or(""); }

std::optional<XServer::Window> LaunchedGame::window(XServer& x) {
    for (const XServer::Window& seen : x.windows()) {
        if (seen.program == kGame && seen.title == kTitle && !seen.transientFor) return seen;
    }
    return std::nullopt;
}

std::vector<XServer::Window> LaunchedGame::cards(XServer& x) {
    std::vector<XServer::Window> cards;
    const std::vector<XServer::Window> windows = x.windows();
    const auto game = std::find_if(windows.begin(), windows.end(), [](const XServer::Window& seen) {
        return seen.program == kGame && seen.title == kTitle && !seen.transientFor;
    });
    for (const XServer::Window& seen : windows) {
        // A card over the game's window is a dialog of it; one that stands alone belongs to no window.
        const bool overTheGame = game != windows.end() && seen.transientFor == game->id;
        const bool alone = game == windows.end() && seen.program != kGame;
        if ((overTheGame || alone) && seen.width > kTiny && seen.height > kTiny) cards.push_back(seen);
    }
    return cards;
}

bool anyFileHolds(const std::string& folder, const std::string& text) {
    std::error_code changed;
    for (std::filesystem::recursive_directory_iterator entry(folder, changed), end; !changed && entry != end;
         entry.increment(changed)) {
        if (FileUtils::getInstance()->readFile(entry->path()).value_or("").find(text) != std::string::npos) return true;
    }
    return false;
}
