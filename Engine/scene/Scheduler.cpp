/*
 * Keeps a list of timed callbacks and advances it once per update. Unscheduling only marks a task
 * as ended; update removes the marked ones after its loop, so callbacks may schedule and
 * unschedule freely while it runs. Lookups pass over ended tasks, which lets a key be used again
 * before its old task is gone.
 */
#include "Engine/scene/Scheduler.h"

#include <algorithm>

#include "Engine/scene/Node.h"

namespace engine {

void Scheduler::add(const void* target, Node* node, const std::string& key, Callback callback, Timing timing) {
    if (Task* running = find(target, key)) {
        running->timing.interval = timing.interval;
        return;
    }
    tasks.push_back(std::make_shared<Task>(Task{target, node, key, std::move(callback), timing}));
}

Scheduler::Task* Scheduler::find(const void* target, const std::string& key) const {
    for (const auto& task : tasks)
        if (!task->ended && task->target == target && task->key == key) return task.get();
    return nullptr;
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (Task* task = find(target, key)) task->ended = true;
}

void Scheduler::unscheduleAll(const void* target) {
    for (const auto& task : tasks)
        if (task->target == target) task->ended = true;
}

void Scheduler::update(float dt) {
    // The copy also keeps ended tasks until the list is whole again: dropping a callback may destroy nodes.
    const auto snapshot = tasks;
    // A task whose node is off stage gains no time at all, so the pause is not part of the seconds
    // its next call is told.
    for (const auto& task : snapshot)
        if (!task->ended && (!task->node || task->node->isRunning())) advance(*task, dt);

    // The first copy lacks tasks that callbacks added and ended during the loop. This one keeps
    // those alive too while the list is being compacted.
    const auto held = tasks;
    std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void Scheduler::advance(Task& task, float dt) {
    constexpr double kRounding = 1e-5;
    task.elapsed += dt;
    task.sinceCall += dt;
    const double due = task.called ? task.timing.interval : task.timing.delay;
    if (task.elapsed + kRounding < due) return;

    // The overshoot counts towards the next call: due at 0.5 and reached at 0.52, it leaves 0.02.
    // The cap at dt keeps a short interval from piling up a backlog over slow frames.
    task.elapsed = std::min<double>(task.elapsed - due, dt);
    task.called = true;
    task.ended = !task.timing.repeats;
    // The callback may drop the last other reference to its node.
    const RefPtr<Node> held(task.node);
    task.callback(float(std::exchange(task.sinceCall, 0)));
}

}  // namespace engine
