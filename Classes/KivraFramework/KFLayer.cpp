/*
 * Builds the three tiers and keeps the layer registered for the back key from onEnter to onExit.
 */
#include "Classes/KivraFramework/KFLayer.h"

#include "Classes/KivraFramework/KeypadDispatchCenter.h"

using namespace engine;

bool KFLayer::init() {
    constexpr int kBackgroundZ = 0, kContentZ = 50, kInterfaceZ = 100;
    if (!Layer::init()) return false;

    // Drops any handler set earlier, so setBackFunc must come after init.
    backFunc = nullptr;
    addChild(bgLayer = Layer::create(), kBackgroundZ);
    addChild(contentLayer = Layer::create(), kContentZ);
    addChild(uiLayer = Layer::create(), kInterfaceZ);
    return true;
}

void KFLayer::onEnter() {
    // Before the children, so that they are asked first.
    KeypadDispatchCenter::getInstance()->addDelegate(this);
    Layer::onEnter();
}

void KFLayer::onExit() {
    Layer::onExit();
    KeypadDispatchCenter::getInstance()->removeDelegate(this);
}
