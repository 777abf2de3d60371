// Runs the real game, with its content and its Java host, but without a window and on a fixed step. All input goes
// through the dispatcher, as a finger's would. There can be one Driver in a process's life. SIGTERM, SIGINT and
// SIGHUP end it as they end the game: its next frame fails, and whoever plays stops, so that it shuts down.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tools/drive/Inspect.h"

class JavaHost;

namespace drive {

// What a driver throws when the game does not let it do what it was told.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    // Empty takes a temporary folder.
    std::string dataDir;
    int width = 1280;
    int height = 720;
    std::string language = "en";
    unsigned seed = 1;
    // Noon on a day in 2026.
    std::int64_t time = 1'780'315'200;
};

class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kPatience = 3600;

    // The game launches at the first frame, so settings can be written before that.
    explicit Driver(const Options& options);
    ~Driver();

    JavaHost& host() { return *javaHost; }
    const std::string& getDataDir() const { return dataDir; }
    engine::Size getScreenSize();

    void frames(int count = 1);
    void seconds(float time);
    // Whether frames are rasterised. They are not, until this is set.
    void setDrawing(bool draw) { drawing = draw; }
    // Called after every frame, in place of the one before. It may throw, to stop whoever is playing.
    void setFrameWatcher(std::function<void()> watcher) { frameWatcher = std::move(watcher); }
    // How long the game took over the last frame and the input that led to it.
    std::chrono::nanoseconds getFrameTime() const { return frameTime; }

    // Each fails once `kPatience` frames have passed. For names, see findAll().
    void waitUntil(const std::function<bool()>& done, const std::string& what);
    engine::Node* wait(const std::string& name);
    void waitGone(const std::string& name);
    // Waits until the node shows, has stopped moving, and no curtain or fade is in the way.
    engine::Node* waitStill(const std::string& name);

    // Each takes a frame.
    void down(int finger, engine::Vec2 point);
    void move(int finger, engine::Vec2 point);
    void up(int finger);
    void back();
    void liftFingers();

    void tap(engine::Vec2 point);
    void tap(const engine::Node* node);
    // Fails if it is not visible now.
    void tap(const std::string& name);
    void tapWhenStill(const std::string& name) { tap(waitStill(name)); }
    // Takes a finger that is down to `point` in equal moves.
    void glide(int finger, engine::Vec2 point, int moves = 10);
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 10);

    // Where a finger is; fails if it is not down.
    engine::Vec2 getFinger(int finger) const;
    bool isDown(int finger) const { return fingers.contains(finger); }

    void shot(const std::string& file);

private:
    void launch();
    // One frame, which begins with this input.
    void frame(const std::function<void()>& giveInput);

    std::string dataDir;
    bool ownsDataDir = false;
    std::unique_ptr<JavaHost> javaHost;
    std::map<int, engine::Vec2> fingers;
    std::function<void()> frameWatcher;
    std::chrono::nanoseconds frameTime{};
    bool launched = false;
    bool drawing = false;
};

}  // namespace drive
