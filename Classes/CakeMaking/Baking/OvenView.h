#pragma once

#include <vector>

#include "Classes/KivraFramework/LoopingSound.h"
#include "Engine/render/Sprite.h"

class CakeDataInfo;
class MouldView;
class OvenDataInfo;

// An oven, with its door, its price while it is locked, and the moulds that have been put into it.
class OvenView : public engine::Sprite {
public:
    static OvenView* create(int ovenId, int cakeId) { return engine::make<OvenView>(ovenId, cakeId); }
    using Sprite::init;
    virtual bool init(int oven, int cakeId);

    void update(float dt) override;
    // The price keeps its own size.
    void setScale(float scale);
    int getOvenId() const { return ovenId; }

    // Buys the oven if it is locked. A player who cannot pay is offered the exchange instead.
    bool ovenCanUse();

    void openDoor();
    void closeDoor();

    // Positions are in the oven's space, and z orders are those of the cake table.
    void showMouldPositionTips();
    void addMould(MouldView* mould, engine::Vec2 position, int zOrder);
    std::vector<engine::Vec2> getUsedMouldPosition() const { return usedMouldPositions; }

    // Resumes a bake that has begun before.
    void beginBakeAction();
    void pauseBakeAction();
    void resumeBakeAction();
    void doBakeFailedAction();

private:
    engine::Sprite* addDoor(const std::string& state, engine::Vec2 topEdge);

    engine::Sprite* openDoorSprite = nullptr;
    engine::Sprite* closedDoorSprite = nullptr;
    engine::Sprite* heatGlow = nullptr;
    engine::Node* lockNode = nullptr;
    CakeDataInfo* cakeInfo = nullptr;
    OvenDataInfo* ovenInfo = nullptr;
    int ovenId = 0;
    bool doorOpen = false;
    bool bakeStarted = false;
    std::vector<MouldView*> moulds;
    std::vector<engine::Vec2> usedMouldPositions;
    LoopingSound runningSound;
};
