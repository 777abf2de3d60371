// The coaching on the decoration table: the card that shows what the customer has asked for in this step, with its
// tick; the hand that shows where a clicked item goes; and, for a player who hesitates, the hand that acts out the
// move that leads on.
#pragma once

#include <string>

#include "Classes/Decoration/DecorateScene.h"
#include "Engine/scene/Node.h"

namespace engine {
class ActionTimeline;
class Sprite;
}  // namespace engine

class DecorateInfo;
class DecorateItemView;
class GestureHand;

// It belongs to one scene, whose child it is, and reads the table as it stands: the step, the cake, the tool, the
// panel and the step buttons. Its hands are its own children; the card lies in the scene's layer of controls, below
// the layout.
class DecorateCoach : public engine::Node {
public:
    static DecorateCoach* create(const DecorateScene::Table& table, engine::Node& controls) {
        return engine::make<DecorateCoach>(table, controls);
    }
    bool init(const DecorateScene::Table& table, engine::Node& controls);

    // The order's card, refreshed for the step that has just begun.
    void showTaskTip();
    // The item that the order asks for in the current step's category: of several, the last.
    DecorateInfo* getCurrentTaskDecorationInfo() const;
    void taskTipNodeInAnimationComplete();
    void onDecorationChanged();

    // Sweeps a hand twice from the clicked cell to where its item goes.
    void showDecorationTip(const engine::Node* cell);
    void removeDecorationTip();

    // From the start of each step, until the table is cleared.
    void startNextMoveHints();

    // Takes every hint off the table, for the photograph.
    void clear();

private:
    using engine::Node::init;

    void createTaskTip();
    void bringInTaskTip(const std::string& icon);
    void removeTaskTip();
    // Answers whether the tick shows.
    bool refreshTaskTick();

    void stopNextMoveHints();
    void watchForIdling(float seconds);
    void showNextMove();
    engine::Rect getPaintArea(const std::string& paintImage) const;
    const DecorateItemView* suggestItem() const;
    void showHowToUse(const DecorateItemView* cell);
    // In front of whatever has come onto the table since.
    void comeToFront();

    DecorateScene::Table table;
    engine::Node* controls = nullptr;

    engine::Node* taskTipNode = nullptr;
    engine::ActionTimeline* taskTipTimeline = nullptr;
    engine::Sprite* decorationTipHand = nullptr;
    GestureHand* nextMoveHand = nullptr;
    float secondsToNextMove = 0;
};
