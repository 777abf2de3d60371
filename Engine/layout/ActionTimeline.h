#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/scene/Action.h"

namespace engine {

class LayoutInstance;

struct FrameEvent {
    std::string name;
    // On the timeline's whole frame line.
    int frame = 0;
};

// Plays the named animations of one layout, at 60 frames a second. They lie one after another on one frame line.
// A callback may do anything: play another animation, replace itself, or remove the layout.
class ActionTimeline : public Action {
public:
    static constexpr double kFramesPerSecond = 60;

    explicit ActionTimeline(LayoutInstance* layout);
    ~ActionTimeline() override;

    // Shows the animation's first frame at once. An unknown name is logged, and plays as an empty animation, so that
    // whatever waits for its end goes on.
    void play(std::string_view name, bool loop = false);
    // Plays once, with `then` as a last-frame callback that clears itself before it runs.
    void playThen(std::string_view name, std::function<void()> then);
    void gotoFrameAndPlay(int first, int last, bool loop);
    // Plays once, from the current frame to the last of an animation.
    void playToEndOf(std::string_view name);

    bool isPlaying() const { return playing; }
    void pause() { playing = false; }
    // Does nothing once the last frame has been reached.
    void resume() { playing = !finished; }
    int getCurrentFrame() const { return static_cast<int>(position); }
    void setCurrentFrame(int frame);

    // Called whenever the last frame is reached, so at each lap of a loop.
    void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback = std::move(callback); }
    void clearLastFrameCallFunc() { lastFrameCallback = nullptr; }
    void setFrameEventCallFunc(std::function<void(const FrameEvent&)> callback) { eventCallback = std::move(callback); }
    void clearFrameEventCallFunc() { eventCallback = nullptr; }

    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    void show(double frame);
    void begin(int first, int last, bool loop);
    bool reportEventsUpTo(double frame);

    RefPtr<LayoutInstance> layout;
    std::function<void()> lastFrameCallback;
    std::function<void(const FrameEvent&)> eventCallback;

    int firstFrame = 0;
    int lastFrame = 0;
    double position = 0;
    int nextEventFrame = 0;
    bool looping = false;
    bool playing = false;
    bool finished = true;
    // Counts the starts, by which a step learns that a callback has started something else.
    unsigned run = 0;

    struct Showing;
    std::unique_ptr<Showing> showing;
};

}  // namespace engine
