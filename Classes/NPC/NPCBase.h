#pragma once

#include <functional>

#include "Classes/KivraFramework/PopupBase.h"
#include "Classes/NPC/NPCData.h"
#include "Engine/scene/Layer.h"

namespace engine {
class SkeletonAnimation;
}

// A customer in the shop: walks in, waits under an order bubble and, once served, judges the cake, pays and walks out.
// The lower on the screen, the larger and the further in front.
class NPCBase : public engine::Layer {
public:
    // The customer stands at the door.
    static NPCBase* create(NPCData* record) { return engine::make<NPCBase>(record); }
    virtual bool init(NPCData* record);

    void update(float dt) override;

    // From the door to a seat, to wait there.
    void walkTo(engine::Vec2 target);
    void walkOut();
    void walk();
    void standby();
    void setFlipX(bool flip);

    // Opens the appraisal. When that closes, the customer pays and the callback is told their kind.
    void update();
    void setNPCOutFunc(const std::function<void(int)>& callback) { npcOutFunc = callback; }

    // Folds the bubble away, or brings it back for a while.
    void onFoldButtonClicked(engine::Ref* sender);

private:
    using Layer::init;

    void initUI();
    void showVIP();
    void fitHeightToFigure();
    void onButtonClicked(engine::Ref* sender);

    void onPopupAppraiseClosed(PopupEvent event);
    void showSatisfaction();
    void react(const std::string& animation);

    // Null once they have paid.
    engine::RefPtr<NPCData> npcData;
    // Null if the figure cannot be loaded. The customer still orders and pays.
    engine::SkeletonAnimation* skeleton = nullptr;
    engine::Node* bubble = nullptr;
    engine::ActionTimeline* bubbleTimeline = nullptr;
    std::function<void(int)> npcOutFunc;
    bool isFolded = false;
    engine::Vec2 doorPosition;
};
