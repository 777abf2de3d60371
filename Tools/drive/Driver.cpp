/*
 * Runs the game without a window, in this process and one frame at a time. Touches, keys and waits
 * go through frame(), which gives the input, moves the game's clock on by a fixed step and steps
 * the game, so that game time does not depend on how long the work takes. The constructor prepares
 * the clock, the seeds and the data folder, but the game is launched only when first needed, which
 * leaves room to write settings before. Trouble is thrown as a Failure.
 */
#include "Tools/drive/Driver.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "Engine/core/Clock.h"
#include "Engine/core/Random.h"
#include "Engine/platform/Application.h"
#include "Engine/render/Image.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"
#include "Tools/drive/JavaHost.h"

using namespace engine;

namespace drive {
namespace {

constexpr float kFrameSeconds = 1.f / Driver::kFramesPerSecond;

EventDispatcher& input() { return *Director::getInstance()->getEventDispatcher(); }

std::string makeTemporaryFolder() {
    // mkdtemp() writes the folder's real name over the six X's, in this string's own memory.
    std::string path = std::filesystem::temp_directory_path() / "cake-shop-XXXXXX";
    if (!mkdtemp(path.data())) throw Failure("cannot create a temporary folder");
    return path;
}

}  // namespace

// A folder that the caller names is kept at the end; only one made here is removed.
Driver::Driver(const Options& options) : ownsDataDir(options.dataDir.empty()) {
    Application::quitOnSignals();
    dataDir = ownsDataDir ? makeTemporaryFolder() : std::filesystem::absolute(options.dataDir).string();
    // The time and the seeds are set before the game is configured, so that its setup already runs
    // on them.
    Clock::set(options.time);
    Random::seed(options.seed);
    std::srand(options.seed);

    const LaunchOptions launchOptions{.width = options.width,
                                      .height = options.height,
                                      .windowless = true,
                                      .language = options.language,
                                      .dataDir = dataDir,
                                      .assetDir = ASSET_DIR};
    if (!Application::configure(launchOptions)) {
        const bool inUse = Settings::getInstance()->getRefusal() == Settings::Refusal::InUse;
        throw Failure((inUse ? "another process is using " : "cannot use the data folder ") + dataDir);
    }
    // The game's own folder, which lies inside the one named if that holds files of another's.
    javaHost = std::make_unique<JavaHost>(FileUtils::getInstance()->getWritablePath());
}

Driver::~Driver() {
    Application::getInstance()->shutDown();
    javaHost.reset();
    // With an error code, remove_all() reports a failure instead of throwing it, and an exception
    // that left a destructor would end the program.
    std::error_code ignored;
    if (ownsDataDir) std::filesystem::remove_all(dataDir, ignored);
}

void Driver::launch() {
    if (launched) return;
    if (!Application::getInstance()->launch()) throw Failure("the game could not start");
    launched = true;
}

Size Driver::getScreenSize() {
    launch();
    return Director::getInstance()->getVisibleSize();
}

void Driver::frame(const std::function<void()>& giveInput) {
    // A request to quit is noticed at the next frame, and the Failure ends whatever wait or longer
    // play is running.
    if (Application::isQuitting()) throw Failure("the game was asked to end");
    launch();
    // Taken after launch(), so that loading the game does not count towards the first frame.
    const auto start = std::chrono::steady_clock::now();
    giveInput();
    Clock::advance(kFrameSeconds);
    javaHost->settle();
    Application::getInstance()->step(kFrameSeconds, drawing);
    frameTime = std::chrono::steady_clock::now() - start;
    // Called once the time is taken, so that the watcher can read it and its own work stays out of
    // it.
    if (frameWatcher) frameWatcher();
}

void Driver::frames(int count) {
    // Launches the game even for a count of 0, when the loop runs no frame.
    launch();
    for (int i = 0; i < count; ++i) frame([] {});
}

// Rounds to the nearest whole frame, so less than half a frame's time runs none.
void Driver::seconds(float time) { frames(std::lround(time * kFramesPerSecond)); }

void Driver::waitUntil(const std::function<bool()>& done, const std::string& what) {
    // `done` is not asked before the launch, when there is no scene to look at. After it, a
    // condition that already holds costs no frame; otherwise it is asked after each one, up to
    // kPatience frames.
    for (int waited = 0; !launched || !done(); ++waited) {
        if (waited == kPatience) throw Failure("gave up waiting for " + what);
        frames();
    }
}

Node* Driver::wait(const std::string& name) {
    waitUntil([&] { return find(name); }, name);
    return find(name);
}

void Driver::waitGone(const std::string& name) {
    waitUntil([&] { return !find(name); }, name + " to go");
}

Node* Driver::waitStill(const std::string& name) {
    // Slow enough to tap, so that a button which bobs counts as still.
    constexpr float kStillPoints = 1;
    constexpr int kStillFrames = 6;
    Rect last;
    int stillFrames = 0;
    // Compares the corner of the box with that of the look before, not with the first, and leaves
    // its size aside. A button that stays at (100, 50) differs from the empty box at the first
    // look, then counts from 1 to 6, and so is taken six frames after it was first seen. A missing
    // node, a scene change or the loading layer starts the count again.
    const auto isStill = [&] {
        const Node* node = find(name);
        const bool open = node && !Director::getInstance()->isChangingScene() && !find("ZarnicLoadingLayer");
        const Rect box = open ? node->getWorldBoundingBox() : Rect();
        const bool same = box.origin.distance(last.origin) < kStillPoints;
        stillFrames = open && same ? stillFrames + 1 : 0;
        last = box;
        return stillFrames >= kStillFrames;
    };
    waitUntil(isStill, name + " to stand still");
    return find(name);
}

Vec2 Driver::getFinger(int finger) const {
    if (!isDown(finger)) throw Failure("finger " + std::to_string(finger) + " is not down");
    return fingers.at(finger);
}

void Driver::down(int finger, Vec2 point) {
    if (isDown(finger)) throw Failure("finger " + std::to_string(finger) + " is already down");
    fingers[finger] = point;
    frame([&] { input().touchBegan(finger, point); });
}

void Driver::move(int finger, Vec2 point) {
    // A finger that stays where it is sends no touch, but still takes its frame, so that a glide
    // lasts as many frames as it has moves.
    if (getFinger(finger) == point) return frames();
    fingers[finger] = point;
    frame([&] { input().touchMoved(finger, point); });
}

void Driver::up(int finger) {
    // Read before the finger is forgotten, as the touch ends at its last point.
    const Vec2 point = getFinger(finger);
    fingers.erase(finger);
    frame([&] { input().touchEnded(finger, point); });
}

void Driver::liftFingers() {
    while (!fingers.empty()) up(fingers.begin()->first);
}

void Driver::back() {
    frame([] {
        input().keyPressed(KeyCode::Escape);
        input().keyReleased(KeyCode::Escape);
    });
}

// A drag without moves: down in one frame and up in the next.
void Driver::tap(Vec2 point) { drag(point, point, 0); }

void Driver::tap(const Node* node) {
    if (!node) throw Failure("there is nothing to tap");
    tap(middleOf(node));
}

void Driver::tap(const std::string& name) {
    const Node* node = find(name);
    if (!node) throw Failure(name + " is not visible");
    tap(node);
}

void Driver::glide(int finger, Vec2 point, int moves) {
    const Vec2 from = getFinger(finger);
    // Counts from 1, as the finger is already at the start, and ends on the point itself: from 0
    // to 100 in 4 moves goes through 25, 50, 75 and 100.
    for (int i = 1; i <= moves; ++i) move(finger, mix(from, point, float(i) / moves));
}

void Driver::drag(Vec2 from, Vec2 to, int moves) {
    // Takes the lowest number that is free, so that fingers already held stay down: with 0 and 1
    // held, this one is 2.
    int finger = 0;
    while (isDown(finger)) ++finger;
    down(finger, from);
    glide(finger, to, moves);
    up(finger);
}

void Driver::shot(const std::string& file) {
    // Before the launch nothing has been drawn that could be captured, so one frame is run.
    if (!launched) frames();
    Image* picture = Application::getInstance()->captureScreen();
    if (!picture || !picture->saveToFile(std::filesystem::absolute(file))) throw Failure("cannot write " + file);
}

}  // namespace drive
