#include "Engine/platform/DisplayLoss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "Engine/core/Immortal.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Application.h"

namespace engine {
namespace {

// Longer than any save at the close; a game that is stuck must not keep the process for good.
constexpr std::chrono::seconds kSavingPatience{30};

// The game's thread is the only one that uses SDL's displays, of which there are two.
std::atomic<std::thread::id> gameThread;
std::atomic<bool> lost = false;
// Once the game has begun to close, through the handler or at the end of its run.
std::atomic<bool> closeBegun = false;

struct Saving {
    std::mutex mutex;
    std::condition_variable done;
    bool saved = false;
};

int onIOError(Display*) {
    if (!lost.exchange(true)) logInfo("The display has gone away, so the game ends");
    Application::quit();
    // Xlib would end the process as soon as this returns, and the call that found the loss cannot go on, so this
    // returns only to a close that is under way.
    if (std::this_thread::get_id() == gameThread) {
        if (closeBegun.exchange(true)) return 0;
        // The game's own thread closes from here as it would after its last frame.
        if (Application* game = Application::getInstance()) game->shutDown();
        _exit(EXIT_SUCCESS);
    }
    Saving& saving = immortal<Saving>();
    std::unique_lock lock(saving.mutex);
    saving.done.wait_for(lock, kSavingPatience, [&] { return saving.saved; });
    _exit(saving.saved ? EXIT_SUCCESS : EXIT_FAILURE);
}

// In place of the exit that Xlib calls after the handler, while the game closes.
void onIOErrorExit(Display*, void*) {}

}  // namespace

void DisplayLoss::watch(Display* ours) {
    gameThread = std::this_thread::get_id();
    XSetIOErrorHandler(onIOError);
    if (ours) XSetIOErrorExitHandler(ours, onIOErrorExit, nullptr);
}

void DisplayLoss::watchAgain() {
    if (gameThread.load() != std::thread::id()) XSetIOErrorHandler(onIOError);
}

bool DisplayLoss::happened() { return lost; }

void DisplayLoss::closing() { closeBegun = true; }

void DisplayLoss::saved() {
    Saving& saving = immortal<Saving>();
    {
        const std::lock_guard lock(saving.mutex);
        saving.saved = true;
    }
    saving.done.notify_all();
}

}  // namespace engine
