/*
 * Keeps each tool's place in the rack and moves the tool between the rack and the step. addTool()
 * records the place, pickUp() takes the tool in hand and starts the updates that scale it, and
 * onItemReseted() or useUp() ends them through letGo(). A tool has to be added before any other
 * method gets it, since the lookups in slots throw for an unknown one.
 */
#include "Classes/CakeMaking/Steps/ToolRackStep.h"

#include <algorithm>

#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/CakeMaking/Props/CakeMaterial.h"

using namespace engine;

namespace {

constexpr float kToolHeight = 50;
// How far below the rack a tool starts to grow.
constexpr float kClearance = 50;

}  // namespace

bool ToolRackStep::initWithRack(int cake) {
    if (!initWithLayout("makecake_tool_ui.csb", cake)) return false;
    // The pointer becomes the result, so a layout without a container fails here.
    rack = view("container");
    return rack;
}

Vec2 ToolRackStep::workPlace() { return kitchen::fromMiddle({0, -200}); }

void ToolRackStep::addTool(CakeMaterial* tool, float x, float restingScale) {
    slots[tool] = {x, kToolHeight};
    tool->setPosition(slots[tool]);
    tool->setOriginalPosition(slots[tool]);
    tool->setOriginalScale(restingScale);
    tool->setDelegate(this);
    tool->setResponsePoint(workPlace());
    rack->addChild(tool);
}

Vec2 ToolRackStep::placeInRack(const DragSprite* tool) const { return rack->convertToWorldSpace(slots.at(tool)); }

void ToolRackStep::pickUp(DragSprite* tool) {
    toolInHand = static_cast<CakeMaterial*>(tool);
    scheduleUpdate();
    if (tool->getParent() == this) return;

    // The world position has to be read while the tool still hangs in the rack, and it becomes the
    // tool's position in the step.
    tool->setPosition(tool->getWorldPosition());
    addChild(tool);
}

void ToolRackStep::update(float) {
    if (!toolInHand) return;
    // With the work at y 400 and the rack's lower edge at 1050, the range is 600. A tool at 700 is
    // halfway, so one with a resting scale of 0.6 is drawn at 0.8. The edge is read on every
    // update, so a moving rack is followed.
    const float range = rack->getWorldBoundingBox().minY() - kClearance - workPlace().y;
    const float height = std::clamp((toolInHand->getPositionY() - workPlace().y) / range, 0.f, 1.f);
    toolInHand->setScale(mix(1.f, toolInHand->getRestingScale(), height));
}

void ToolRackStep::onItemReseted(DragSprite* tool) {
    letGo(tool);
    // Slots are in the rack's coordinates, which hold again once the tool is back there.
    tool->setPosition(slots.at(tool));
    if (tool->getParent() != rack) rack->addChild(tool);
}

void ToolRackStep::useUp(DragSprite* tool) {
    // The tool may be destroyed when it leaves its parent, so update() must have lost its pointer
    // by then.
    letGo(tool);
    slots.erase(tool);
    tool->setTouchEnable(false);
    tool->removeFromParent();
}

void ToolRackStep::letGo(DragSprite* tool) {
    // Another tool that goes back or is used up must not stop the scaling of the one in hand.
    if (tool != toolInHand) return;
    toolInHand = nullptr;
    unscheduleUpdate();
}
