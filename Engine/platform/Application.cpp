#include "Engine/platform/Application.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "Engine/audio/AudioEngine.h"
#include "Engine/core/Immortal.h"
#include "Engine/core/Log.h"
#include "Engine/core/WorkQueue.h"
#include "Engine/platform/Desktop.h"
#include "Engine/platform/DisplayLoss.h"
#include "Engine/platform/GLView.h"
#include "Engine/platform/InputTranslator.h"
#include "Engine/render/Image.h"
#include "Engine/render/TextureCache.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/DataFolder.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"
#include "Engine/storage/UnfinishedWrites.h"

namespace engine {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float kLongestFrame = 0.1f;
// How soon a hidden window notices a quit() from another thread.
constexpr int kHiddenWaitMillis = 250;

Application* current = nullptr;
// All three are touched by signal handlers. A quit() ends one application, but a signal ends the process: it is never
// forgotten, not even by an application made after it came.
std::atomic<bool> quitting = false;
std::atomic<bool> signalled = false;
std::atomic<void (*)()> alsoOnSignal = nullptr;
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<void (*)()>::is_always_lock_free);

bool quitAsked() { return quitting || signalled; }

std::atomic<bool> covered = false;
bool foreignDataFolder = false;

// Between the game thread, which ends the frames, and the threads that wait for a picture of one.
struct FrameEnds {
    std::mutex mutex;
    std::condition_variable ended;
    // Frames ended since the start, and the picture of the last one that somebody waited for.
    std::uint64_t count = 0;
    int waiting = 0;
    std::optional<Bitmap> picture;
};

FrameEnds& frameEnds() { return immortal<FrameEnds>(); }

// Left to itself the allocator keeps the memory of freed pictures, in a heap for each thread that decoded one.
void returnLargeBlocksToSystem() {
    constexpr int kLargeBlockBytes = 256 << 10;
    // Enough for what the GL driver takes and gives back in every frame.
    constexpr int kSpareBytes = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kSpareBytes);
}

void quitOnSignal(int) {
    const int savedError = errno;
    signalled = true;
    if (void (*const also)() = alsoOnSignal) also();
    errno = savedError;
}

void drawScene(Renderer& renderer) { Director::getInstance()->draw(renderer); }

// Follows the events that hide and show the window.
bool isHiddenAfter(const SDL_Event& event, bool hidden) {
    if (event.type != SDL_WINDOWEVENT) return hidden;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return true;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return false;
        default: return hidden;
    }
}

}  // namespace

Application* Application::getInstance() { return current; }

Application::Application() {
    current = this;
    quitting = false;
}

Application::~Application() {
    if (current == this) current = nullptr;
}

bool Application::configure(const LaunchOptions& options) {
    immortal<LaunchOptions>() = options;
    FileUtils* files = FileUtils::getInstance();
    if (!options.assetDir.empty()) files->setAssetRoot(options.assetDir);
    foreignDataFolder = false;
    if (options.dataDir.empty()) return true;
    const std::optional<std::string> folder = DataFolder::choose(options.dataDir);
    foreignDataFolder = !folder;
    if (!folder) return false;
    files->setWritablePath(*folder);
    if (!Settings::getInstance()->open(files->getWritablePath())) return false;
    // Only now is no other run writing there.
    UnfinishedWrites::getInstance()->open(files->getWritablePath());
    return true;
}

bool Application::refusedForeignDataFolder() { return foreignDataFolder; }

const LaunchOptions& Application::getOptions() { return immortal<LaunchOptions>(); }

std::string Application::getCurrentLanguageCode() {
    if (!getOptions().language.empty()) return getOptions().language;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
        // The C locale names no language, and the host may choose it only for its character set.
        if (code == "C" || code == "POSIX") continue;
        return code.size() == 2 ? code : "en";
    }
    return "en";
}

void Application::quit() { quitting = true; }

bool Application::isQuitting() { return quitAsked(); }

void Application::setCovered(bool value) { covered = value; }

std::optional<Bitmap> Application::waitForPicture(std::chrono::milliseconds patience) {
    FrameEnds& ends = frameEnds();
    std::unique_lock lock(ends.mutex);
    const std::uint64_t asked = ends.count;
    ++ends.waiting;
    const bool ended = ends.ended.wait_for(lock, patience, [&] { return ends.count > asked || quitAsked(); });
    --ends.waiting;
    if (!ended || ends.count == asked) return std::nullopt;
    return ends.picture;
}

void Application::quitOnSignals(void (*also)()) {
    alsoOnSignal = also;
    struct sigaction action {};
    action.sa_handler = quitOnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

bool Application::launch() {
    returnLargeBlocksToSystem();
    if (!getOptions().windowless) AudioEngine::getInstance()->openDevice();
    initGLContextAttrs();
    if (!applicationDidFinishLaunching() || !GLView::getInstance()) return false;
    if (!getOptions().icon.empty()) GLView::getInstance()->setIcon(getOptions().icon);
    return true;
}

void Application::step(float dt, bool drawScreen) {
    Director::getInstance()->update(dt);
    if (drawScreen && !covered) drawFrame();
    endFrame();
    drainAutoreleasePool();
    TextureCache::getInstance()->keepWithinBudget();
    Settings::getInstance()->commit();
}

void Application::drawFrame() {
    GLView::getInstance()->render(drawScene);
    GLView::getInstance()->present();
}

void Application::endFrame() {
    FrameEnds& ends = frameEnds();
    const GLView* view = GLView::getInstance();
    // Only a dialog over the window needs to know where it is while a window manager drags it.
    if (view) view->noteDesktopRect(covered);
    std::unique_lock lock(ends.mutex);
    if (ends.waiting > 0 && view) {
        lock.unlock();
        const Image* picture = captureScreen();
        lock.lock();
        ends.picture = picture ? std::optional(picture->getBitmap()) : std::nullopt;
    } else {
        ends.picture.reset();
    }
    ++ends.count;
    lock.unlock();
    ends.ended.notify_all();
}

Image* Application::captureScreen() {
    GLView* view = GLView::getInstance();
    // A covered window shows no frames, and a driver may give a window that was resized buffers of its new size only
    // when a frame is shown: one is shown first, under the cover, so that the picture is of the window as it is now.
    if (covered) {
        view->render(drawScene);
        view->present();
    }
    view->render(drawScene);
    return view->readPixels();
}

int Application::run() {
    quitOnSignals();
    if (!launch()) {
        shutDown();
        return EXIT_FAILURE;
    }
    InputTranslator input(*GLView::getInstance(), *Director::getInstance()->getEventDispatcher());
    const auto interval = std::chrono::duration_cast<Stopwatch::duration>(Seconds(animationInterval));
    Stopwatch::time_point due = Stopwatch::now();
    Stopwatch::time_point lastFrame = due - interval;
    while (true) {
        const bool wasHidden = pumpEvents(input);
        if (quitAsked()) break;
        const Stopwatch::time_point now = Stopwatch::now();
        const float elapsed = Seconds(now - std::exchange(lastFrame, now)).count();
        step(wasHidden ? animationInterval : std::min(elapsed, kLongestFrame), true);

        // A late frame is not made up for.
        due = std::max(due + interval, Stopwatch::now());
        std::this_thread::sleep_until(due);
    }
    shutDown();
    return EXIT_SUCCESS;
}

bool Application::pumpEvents(InputTranslator& input) {
    bool hidden = false;
    bool wasHidden = false;
    const bool nowCovered = covered;
    if (std::exchange(inputWasCovered, nowCovered) != nowCovered && nowCovered) input.cancelAll();
    while (!quitAsked()) {
        SDL_Event event;
        if (!(hidden ? SDL_WaitEventTimeout(&event, kHiddenWaitMillis) : SDL_PollEvent(&event))) {
            if (hidden) continue;
            break;
        }
        if (event.type == SDL_QUIT) quit();
        Desktop::handleEvent(event);
        if (isHiddenAfter(event, hidden) == hidden) {
            if (!hidden && !covered) input.handle(event);
        } else if (std::exchange(hidden, !hidden)) {
            GLView::noteShown(true);
            applicationWillEnterForeground();
        } else {
            GLView::noteShown(false);
            wasHidden = true;
            input.cancelAll();
            applicationDidEnterBackground();
            Settings::getInstance()->commit();
        }
    }
    input.flushMoves();
    return wasHidden;
}

void Application::shutDown() {
    DisplayLoss::closing();
    // quit() must be safe in a signal handler, so those waiting for a frame hear of it here.
    { const std::lock_guard lock(frameEnds().mutex); }
    frameEnds().ended.notify_all();
    Director::getInstance()->end();
    // A second game may start as soon as the folder is free, and it has to find everything written.
    WorkQueue::finishAll();
    Settings::getInstance()->commit();
    Settings::getInstance()->close();
    UnfinishedWrites::getInstance()->close();
    AudioEngine::getInstance()->closeDevice();
    GLView::close();
    DisplayLoss::saved();
}

}  // namespace engine
