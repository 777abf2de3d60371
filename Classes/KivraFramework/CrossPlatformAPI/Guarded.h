#pragma once

#include <mutex>
#include <utility>

// A value that the game thread and Java threads share. Readers get a copy, so a callback kept here can replace or
// clear itself while it runs.
template <class T>
class Guarded {
public:
    T get() const {
        const std::lock_guard lock(mutex);
        return value;
    }

    // Gives the old value, which is thereby destroyed outside the lock.
    T exchange(T newValue) {
        const std::lock_guard lock(mutex);
        return std::exchange(value, std::move(newValue));
    }

    void set(T newValue) { exchange(std::move(newValue)); }

private:
    mutable std::mutex mutex;
    T value{};
};
