/*
 * Offers the back key to the registered objects, last added first, until one consumes it. The
 * constructor installs the keyboard listener, so keys are heard only after the first getInstance.
 */
#include "Classes/KivraFramework/KeypadDispatchCenter.h"

#include <algorithm>

#include "Classes/KivraFramework/KeypadDelegate.h"
#include "Engine/core/Immortal.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Director.h"

using namespace engine;

KeypadDispatchCenter* KeypadDispatchCenter::getInstance() { return &immortal<KeypadDispatchCenter>(); }

KeypadDispatchCenter::KeypadDispatchCenter() {
    logDebug("KeypadDispatchCenter");
    KeyboardListener listener;
    listener.onKeyPressed = [](KeyCode key) { logDebug("{} {} onKeyPressed", __func__, int(key)); };
    listener.onKeyReleased = [this](KeyCode key) {
        logDebug("{} {} onKeyReleased", __func__, int(key));
        if (key == KeyCode::Escape) keyBackClicked();
    };
    Director::getInstance()->getEventDispatcher()->addKeyboardListener(listener);
}

void KeypadDispatchCenter::addDelegate(Ref* object) { delegates.emplace_back(object); }

void KeypadDispatchCenter::removeDelegate(Ref* object) {
    if (const auto found = std::find(delegates.begin(), delegates.end(), object); found != delegates.end())
        delegates.erase(found);
}

void KeypadDispatchCenter::keyBackClicked() {
    // With three layers i runs 2, 1, 0: the test comes before the decrement, so the unsigned i
    // does not wrap inside the body. If layer 2 passes the key on but removes itself and layer 1,
    // the size is 1, so 1 is skipped and 0 is asked.
    for (std::size_t i = delegates.size(); i-- > 0;) {
        // A layer that passed the key on may have closed others.
        if (i >= delegates.size()) continue;
        // Keeps the layer alive while its own handler may remove it.
        const RefPtr<Ref> held = delegates[i];
        auto* delegate = dynamic_cast<KeypadDelegate*>(held.get());
        if (delegate && delegate->onBackKeyDown()) return;
    }
}
