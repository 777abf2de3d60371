// Input. The platform reports fingers and keys here. A landing finger is offered to the touch listeners of the
// running scene in reverse drawing order, and those that claim it follow it until it lifts.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Engine/core/Ref.h"
#include "Engine/input/TouchListener.h"

namespace engine {

class Node;

enum class KeyCode { Escape = 6 };

struct KeyboardListener {
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

class EventDispatcher {
public:
    // Points are world points. A finger that lands twice is cancelled first; one that never landed is ignored.
    void touchBegan(int id, Vec2 point);
    void touchMoved(int id, Vec2 point);
    void touchEnded(int id, Vec2 point);
    void touchCancelled(int id);
    void cancelAllTouches();
    // Lifts every finger where it is.
    void endAllTouches();
    bool isAnyFingerDown() const { return !fingers.empty(); }

    // While this is off, a finger that lands beside another is ignored.
    void setMultipleTouchEnabled(bool enabled) { multipleTouch = enabled; }
    bool isMultipleTouchEnabled() const { return multipleTouch; }

    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    // The listener stays for the life of the process.
    void addKeyboardListener(KeyboardListener listener) { keyboardListeners.push_back(std::move(listener)); }

    // The tree whose listeners are offered new touches. While there is none, keys are ignored too.
    void setRoot(Node* node);

private:
    struct Claim {
        WeakRef<Node> node;
        RefPtr<TouchListener> listener;
        unsigned generation;

        // The node, if it still wants to hear of the touch.
        RefPtr<Node> hold() const;
    };
    struct Finger {
        Touch touch;
        std::vector<Claim> claims;
    };
    using Handler = std::function<void(Touch*)> TouchListener::*;

    static void collectListeners(Node* node, std::vector<Claim>& found);
    void lift(int id, Handler handler);
    void reportKey(std::function<void(KeyCode)> KeyboardListener::*handler, KeyCode key);

    WeakRef<Node> root;
    std::map<int, Finger> fingers;
    bool multipleTouch = true;
    std::vector<KeyboardListener> keyboardListeners;
};

}  // namespace engine
