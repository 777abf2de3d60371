#pragma once

#include <vector>

#include "Engine/core/Ref.h"

// Offers each release of the back key to the registered KeypadDelegates, newest first, until one takes it.
class KeypadDispatchCenter {
public:
    static KeypadDispatchCenter* getInstance();
    KeypadDispatchCenter();

    // An object is held, and asked, once for each time that it was added.
    void addDelegate(engine::Ref* object);
    void removeDelegate(engine::Ref* object);

    void keyBackClicked();
    void keyMenuClicked() {}

private:
    std::vector<engine::RefPtr<engine::Ref>> delegates;
};
