#pragma once

#include <map>

#include "Classes/CakeMaking/Props/DragSpriteDelegate.h"
#include "Classes/CakeMaking/StepLayerBase.h"

class CakeMaterial;

// A step whose tools come in on a rack. A tool in hand leaves the rack, so as to be drawn above it, and grows to full
// size on its way down to the work. The layout's animations "in" and "out" bring the rack and take it away.
class ToolRackStep : public StepLayerBase, public DragSpriteDelegate {
public:
    void update(float dt) override;
    void onItemReseted(DragSprite* tool) override;

protected:
    bool initWithRack(int cake);

    // Where the tools are used.
    static engine::Vec2 workPlace();

    void addTool(CakeMaterial* tool, float x, float restingScale);
    // Where the tool belongs, in the world.
    engine::Vec2 placeInRack(const DragSprite* tool) const;
    void pickUp(DragSprite* tool);
    // The tool has done its job and goes for good.
    void useUp(DragSprite* tool);

private:
    void letGo(DragSprite* tool);

    engine::Node* rack = nullptr;
    std::map<const DragSprite*, engine::Vec2> slots;
    CakeMaterial* toolInHand = nullptr;
};
