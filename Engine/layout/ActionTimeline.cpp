/*
 * Moves a position along the layout's frame line and poses the nodes to match. Starting calls go
 * through begin(), which resets the state and puts the timeline back on the root node if it has no
 * target. Each step() then shows the new frame, reports the events passed and, at the last frame,
 * loops or finishes before it calls back. A finished timeline remains an action and idles until
 * the next start.
 */
#include "Engine/layout/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "Engine/core/Log.h"
#include "Engine/layout/LayoutInstance.h"
#include "Engine/scene/Node.h"

namespace engine {
namespace {

// Sixty steps of 1/60 s must make sixty frames, whichever way they were rounded.
double framesIn(float seconds) {
    const double frames = seconds * ActionTimeline::kFramesPerSecond;
    return std::abs(frames - std::round(frames)) < 1e-4 ? std::round(frames) : frames;
}

}  // namespace

// The animation that the nodes stand in.
struct ActionTimeline::Showing {
    const LayoutDocument::Animation* animation = nullptr;
    std::vector<TrackPlayer> players;

    void show(double frame) {
        // Tracks count from their animation's first frame: if that is 40, frame 52.5 is 12.5 to
        // the players.
        for (TrackPlayer& player : players) player.show(frame - animation->first);
    }
};

ActionTimeline::ActionTimeline(LayoutInstance* layout) : layout(layout), showing(std::make_unique<Showing>()) {}

ActionTimeline::~ActionTimeline() = default;

void ActionTimeline::play(std::string_view name, bool loop) {
    if (const auto* animation = layout->document->findAnimation(name))
        return gotoFrameAndPlay(animation->first, animation->last, loop);
    logError("{}: there is no animation \"{}\"", layout->document->file, name);
    begin(getCurrentFrame(), getCurrentFrame(), false);
    // Puts every event out of reach, so the next step only finishes and calls the last-frame
    // callback.
    nextEventFrame = lastFrame + 1;
}

void ActionTimeline::playThen(std::string_view name, std::function<void()> then) {
    setLastFrameCallFunc([this, then = std::move(then)] {
        // fire() runs a copy, so `then` outlives this clearing, and a callback that `then` sets is
        // not wiped.
        clearLastFrameCallFunc();
        fire(then);
    });
    play(name);
}

void ActionTimeline::gotoFrameAndPlay(int first, int last, bool loop) {
    begin(std::min(first, last), last, loop);
    // A start sets every key afresh, also within the animation that shows already.
    if (layout->document->animationAt(firstFrame) == showing->animation) *showing = {};
    show(position);
}

void ActionTimeline::playToEndOf(std::string_view name) {
    const auto* animation = layout->document->findAnimation(name);
    if (!animation) return play(name);
    // begin() would go back to the current whole frame. At 12.5 the event on 12 has been reported
    // and 13 is next; restoring that keeps 12 from being reported twice.
    const int passed = nextEventFrame;
    begin(std::min(getCurrentFrame(), animation->last), animation->last, false);
    nextEventFrame = passed;
    show(position);
}

void ActionTimeline::begin(int first, int last, bool loop) {
    position = nextEventFrame = firstFrame = first;
    lastFrame = last;
    looping = loop;
    playing = true;
    finished = false;
    ++run;
    // The root's actions may have been stopped, by a removal for one.
    if (Node* root = layout->poses[0]->getNode(); root && !getTarget()) root->runAction(this);
}

void ActionTimeline::setCurrentFrame(int frame) {
    // Events jumped over are not reported, but one on `frame` itself is still due.
    position = nextEventFrame = frame;
    ++run;
    show(position);
}

void ActionTimeline::show(double frame) {
    const auto* animation = layout->document->animationAt(frame);
    if (animation != showing->animation) {
        // The outgoing animation is first put at its last frame, even if it was cut short.
        if (showing->animation) showing->show(showing->animation->last);
        *showing = {animation};
        for (const auto& [node, track] : animation->tracks)
            showing->players.emplace_back(track, layout->poses[node], Pose::Source::Animation);
    }
    showing->show(frame);
}

// Answers false if a callback has started something else, or has stopped the timeline.
bool ActionTimeline::reportEventsUpTo(double frame) {
    const unsigned startedRun = run;
    // Moved on before any callback runs, so a start made by a callback keeps its own value.
    const int from = std::exchange(nextEventFrame, std::max(nextEventFrame, static_cast<int>(frame) + 1));
    for (const FrameEvent& event : layout->document->events) {
        if (event.frame < from || event.frame > frame) continue;
        fire(eventCallback, event);
        if (run != startedRun || !getTarget()) return false;
    }
    return true;
}

void ActionTimeline::step(float dt) {
    if (!playing) return;
    const double reached = position + framesIn(dt);
    position = std::min<double>(reached, lastFrame);
    show(position);
    if (!reportEventsUpTo(position) || reached < lastFrame) return;

    if (looping) {
        // Carries the overshoot into the next lap: from 10 to 70, reaching 70.5 gives 10.5. The
        // divisor is at least 1, as a one-frame loop would otherwise divide by zero.
        position = firstFrame + std::fmod(reached - lastFrame, std::max(lastFrame - firstFrame, 1));
        nextEventFrame = firstFrame;
    } else {
        playing = false;
        finished = true;
    }
    // Comes last, so that nothing here overwrites what the callback starts.
    fire(lastFrameCallback);
}

}  // namespace engine
