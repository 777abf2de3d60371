/*
 * Gives a screen fixed drawing tiers and a handler for the back key. init makes the tiers, so the
 * addTo methods need it to have run: until then the tier pointers are null.
 */
#pragma once

#include "Classes/KivraFramework/KeypadDelegate.h"
#include "Engine/scene/Layer.h"

// A layer in three tiers (background, content, interface) that is offered the back key while it is on stage.
class KFLayer : public engine::Layer, public KeypadDelegate {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // zOrder sorts within the tier only: a node at 200 here still lies beneath the content tier.
    void addToBgLayer(engine::Node* node, int zOrder = 0, int tag = 0) { bgLayer->addChild(node, zOrder, tag); }
    void addToContentLayer(engine::Node* node, int zOrder = 0, int tag = 0) {
        contentLayer->addChild(node, zOrder, tag);
    }
    void addToUILayer(engine::Node* node, int zOrder = 0, int tag = 0) { uiLayer->addChild(node, zOrder, tag); }

    // Without a handler this is false, and the key goes on to the next layer.
    bool onBackKeyDown() override { return backFunc && backFunc(); }
    void setBackFunc(std::function<bool()> handler) { backFunc = std::move(handler); }

    static bool isNodeVisiable(const engine::Node* node) { return node->isVisibleInTree(); }

protected:
    engine::Layer* bgLayer = nullptr;
    engine::Layer* contentLayer = nullptr;
    engine::Layer* uiLayer = nullptr;

private:
    std::function<bool()> backFunc;
};
