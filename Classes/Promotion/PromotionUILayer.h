#pragma once

#include "Classes/KivraFramework/StudioLayer.h"
#include "Classes/Promotion/PromotionRequestDelegate.h"

// The more-games button. It slides in from the nearer side of the screen, shows our other apps in turn, and opens the
// promotion popup. No screen places it at present.
class PromotionUILayer : public StudioLayer, public PromotionRequestDelegate {
public:
    // Null, with nothing added, unless the promotion is prepared and enabled.
    static PromotionUILayer* showInNode(engine::Node* parent, engine::Vec2 position);
    // The zero point stands for the lower right corner.
    static PromotionUILayer* create(engine::Vec2 position);
    bool init(engine::Vec2 position);

    void onEnter() override;
    void onExit() override;
    void onButtonTapped(engine::Node* button) override;
    void onPromotionRequestSuccess() override { showMoreGameIcon(); }

private:
    void showMoreGameIcon();
    void moreGameIconInAnimationEnd();
    void updateMoreGameIcon();
    std::string sidePrefix() const;

    // A new button goes on with the app after the one that any other showed last.
    static inline std::size_t cycleIndex = 0;

    engine::Vec2 iconPosition;
    engine::Node* iconNode = nullptr;
    engine::ActionTimeline* iconTimeline = nullptr;
};
