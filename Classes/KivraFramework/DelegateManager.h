#pragma once

#include <set>
#include <vector>

// The listeners of one interface, for a manager to inherit. They are not owned: each must remove
// itself before it dies.
template <class T>
class DelegateManager {
public:
    void addDelegate(T* listener) {
        if (listener) listeners.insert(listener);
    }

    void removeDelegate(T* listener) { listeners.erase(listener); }

    // Calls `event` on every listener, in address order. One added meanwhile waits for the next
    // event; one removed before its turn is skipped. The arguments are copies, so a listener may
    // change whatever they were taken from.
    template <class Event, class... Args>
    void dispatchDelegateEvent(const Event& event, const Args... args) {
        for (T* listener : std::vector<T*>(listeners.begin(), listeners.end())) {
            if (listeners.contains(listener)) (listener->*event)(args...);
        }
    }

private:
    std::set<T*> listeners;
};
