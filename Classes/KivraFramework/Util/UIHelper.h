#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Node;
}

// Toasts: a picture and a signed amount that float up from the middle of the screen and remove themselves.
class UIHelper {
public:
    UIHelper() = delete;

    // For an item's picture, over the running scene.
    static void showGetHint(const std::string& imageFile, int count);
    // For the small icon of a currency. False if nothing is shown; `onGone` is then never called.
    static bool showCurrencyHint(engine::Node* parent, const std::string& imageFile, std::int64_t amount,
                                 std::function<void()> onGone = {});
};
