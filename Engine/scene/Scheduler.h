#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

// Calls back later, on the game thread. A schedule is known by its target and key, and fires at most once a frame.
// Nodes have shorthands of their own; use this class directly for work that must go on across scenes.
class Scheduler {
public:
    struct Timing {
        // Seconds to the first call, and between the later ones. 0 means the next frame.
        float delay = 0;
        float interval = 0;
        bool repeats = true;
    };
    // Is told the seconds since its last call.
    using Callback = std::function<void(float)>;

    // Scheduling a key that is still running keeps the old callback and takes only the new interval. A one-shot
    // callback has ended by the time that it is called, so it may schedule its own key again.
    void schedule(const void* target, const std::string& key, Callback callback, Timing timing) {
        add(target, nullptr, key, std::move(callback), timing);
    }
    bool isScheduled(const void* target, const std::string& key) const { return find(target, key); }
    void unschedule(const void* target, const std::string& key);
    void unscheduleAll(const void* target);

    void update(float dt);

private:
    friend class Node;

    struct Task {
        const void* target;
        // If set, the task waits while this node is off stage.
        Node* node;
        std::string key;
        Callback callback;
        Timing timing;
        double elapsed = 0;
        double sinceCall = 0;
        bool called = false;
        bool ended = false;
    };

    void add(const void* target, Node* node, const std::string& key, Callback callback, Timing timing);
    Task* find(const void* target, const std::string& key) const;
    static void advance(Task& task, float dt);

    std::vector<std::shared_ptr<Task>> tasks;
};

}  // namespace engine
