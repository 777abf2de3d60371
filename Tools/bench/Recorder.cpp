#include "Tools/bench/Recorder.h"

#include <chrono>

#include "Engine/platform/Application.h"
#include "Engine/platform/GLView.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Director.h"

using namespace engine;

namespace bench {
namespace {

using Stopwatch = std::chrono::steady_clock;

// A scene goes on loading while its parts slide in.
constexpr int kArrivalFrames = 90;
// Between the scenes, most frames go undrawn to save time. That can only leave more work for those that count.
constexpr int kFramesToAGlimpse = 12;
constexpr int kFramesToAFill = 20;

double timeDrawing(const std::function<void()>& draw) {
    const Stopwatch::time_point start = Stopwatch::now();
    draw();
    Renderer::getInstance()->finish();
    return toMillis(Stopwatch::now() - start);
}

}  // namespace

double toMillis(std::chrono::nanoseconds time) { return std::chrono::duration<double, std::milli>(time).count(); }

Recorder::Recorder(drive::Driver& driver) : driver(driver) {
    driver.setFrameWatcher([this] { onFrame(); });
}

Recorder::~Recorder() { driver.setFrameWatcher({}); }

void Recorder::record(const std::string& scene, const std::function<void()>& play) {
    recording = scene;
    play();
    recording.clear();
}

void Recorder::onFrame() {
    ++frameCount;
    const std::string scene = followSceneChange() ? kSceneChange : recording;
    if (scene.empty() && frameCount % kFramesToAGlimpse != 0) return;

    const double drawing = timeDrawing([] { Application::getInstance()->drawFrame(); });
    if (scene.empty()) return;
    scenes[scene].push_back(toMillis(driver.getFrameTime()) + drawing);
    if (frameCount % kFramesToAFill == 0) timeFill();
}

bool Recorder::followSceneChange() {
    // The splash is the launch, not a change.
    if (drive::find("DefaultScene")) return false;

    // The chooser and the decorating table share a scene, but not to the player.
    const bool choosing = drive::find("EmbryoChooseLayer");
    const Director* director = Director::getInstance();
    if (lastScene != director->getRunningScene() || choosing != wasChoosing) arrivalFramesLeft = kArrivalFrames;
    lastScene = director->getRunningScene();
    wasChoosing = choosing;
    if (arrivalFramesLeft > 0) --arrivalFramesLeft;
    return arrivalFramesLeft > 0 || director->isChangingScene() || drive::find("ZarnicLoadingLayer");
}

void Recorder::timeFill() {
    // One pixel a point and opaque, as the game's backgrounds are.
    const Size screen = driver.getScreenSize();
    if (!backdrop) {
        Bitmap pixels(screen.width, screen.height);
        std::ranges::fill(pixels.bytes, 255);
        backdrop = makeRef<Texture2D>(std::move(pixels));
    }
    fills.push_back(timeDrawing([&] {
        GLView::getInstance()->render([&](Renderer& renderer) {
            renderer.drawPicture({backdrop}, backdrop->getRect(), {{}, screen}, {1, 1, 1, 1}, kIdentity);
        });
        GLView::getInstance()->present();
    }));
}

}  // namespace bench
