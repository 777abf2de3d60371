#pragma once

#include <vector>

namespace engine {

// All chance in the game comes from here, so that one seed replays one game. Unless seeded, every run differs.
class Random {
public:
    static void seed(unsigned value);

    // Uniform, with both ends included. The ends may come in either order.
    static int between(int low, int high);
    static float real(float low, float high);

    // An empty list gives a default value, such as null.
    template <class T>
    static T oneOf(const std::vector<T>& choices) {
        return choices.empty() ? T() : choices[between(0, static_cast<int>(choices.size()) - 1)];
    }
};

}  // namespace engine
