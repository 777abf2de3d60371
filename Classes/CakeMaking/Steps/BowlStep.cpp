/*
 * Places the bowl 100 below the middle and ties items to it. An item starts at its home and
 * reports to this step. Its target is the bowl's position as addItem() finds it, so the bowl must
 * exist by then and stay put.
 */
#include "Classes/CakeMaking/Steps/BowlStep.h"

#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/CakeMaking/Props/DragSprite.h"

using namespace engine;

bool BowlStep::init(int cake) {
    if (!StepLayerBase::init(cake)) return false;
    pot = Pot::create();
    if (!pot) return false;

    pot->setPosition(kitchen::fromMiddle({0, -100}));
    addChild(pot);
    return true;
}

void BowlStep::addItem(DragSprite* item, Vec2 position, int zOrder) {
    item->setPosition(position);
    item->setOriginalPosition(position);
    item->setDelegate(this);
    item->setResponsePoint(pot->getPosition());
    addChild(item, zOrder);
}

void BowlStep::hintDragToBowl(const DragSprite* item) { showDragHint(item->getOriginalPosition(), pot->getPosition()); }
