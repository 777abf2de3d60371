/*
 * Builds the shelf and the worktop from the material table, with an ingredient for each known
 * material and a shadow for each one the cake needs. Only needed ingredients get a response point,
 * which is also where their shadow stands. onItemResponsed takes such an item out of play and
 * glides it to that place; settle then records it, and the step is complete once as many are
 * recorded as are needed.
 */
#include "Classes/CakeMaking/Steps/MaterialChooseLayer.h"

#include <algorithm>

#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/CakeMaking/Props/CakeMaterial.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/Screen.h"
#include "Engine/action/Actions.h"
#include "Engine/render/ParticleSystem.h"

using namespace engine;
using kivraFramework::onScreen;

namespace {

constexpr int kMaterialLayerZ = 101;
constexpr float kShelfScale = 0.5f;

const MaterialInfo& infoOf(int materialId) { return *CakeDataManager::getInstance()->getMaterialInfo(materialId); }
Vec2 shelfPlace(int materialId) { return onScreen(infoOf(materialId).get_beforePosition()); }
Vec2 shadowPlace(int materialId) { return onScreen(infoOf(materialId).get_afterPosition()); }
std::string shadowName(int materialId) { return "ShadowNamePrefix_" + std::to_string(materialId); }

}  // namespace

bool MaterialChooseLayer::init(int cake) {
    if (!StepLayerBase::init(cake)) return false;
    materialLayer = Layer::create();
    addChild(materialLayer, kMaterialLayerZ);
    setCakeId(cake);
    return true;
}

void MaterialChooseLayer::setCakeId(int cake) {
    const CakeDataManager* data = CakeDataManager::getInstance();
    neededMaterialIds = data->getCakelInfo(cake)->get_materials();

    for (const MaterialInfo* info : data->getAllMaterialInfo()) {
        const int id = info->get_id();
        CakeMaterial* ingredient = CakeMaterial::create(id);
        ingredient->setPosition(shelfPlace(id));
        ingredient->setDragItemId(id);
        ingredient->setDelegate(this);
        if (std::ranges::count(neededMaterialIds, id)) ingredient->setResponsePoint(shadowPlace(id));
        materialLayer->addChild(ingredient);
    }
    for (const int id : neededMaterialIds) {
        Sprite* shadow = Sprite::create("ui_public/makecake/material/" + std::to_string(id) + "_d.png");
        shadow->setPosition(shadowPlace(id));
        // Named after the id so that onItemResponsed can find the shadow and remove it.
        materialLayer->addChild(shadow, infoOf(id).get_zorder(), shadowName(id));
    }
    showTips();
}

void MaterialChooseLayer::showTips() { showDragHint(shelfPlace(material::kEggs), shadowPlace(material::kEggs)); }

// An ingredient grows as it comes down from the shelf toward the player.
void MaterialChooseLayer::onItemTouchMove(DragSprite* item, Vec2 location) {
    // The scale runs from 1 at the shadow's height to 0.5 at the shelf's, and the clamp holds it
    // there beyond either end. With the shadow at 200 and the shelf at 600, a finger at 400 is
    // halfway and gives 0.75. Equal heights would divide by zero, so they leave the scale alone.
    const float near = shadowPlace(item->getDragItemId()).y;
    const float far = shelfPlace(item->getDragItemId()).y;
    if (far == near) return;
    item->setScale(mix(1.f, kShelfScale, std::clamp((location.y - near) / (far - near), 0.f, 1.f)));
}

void MaterialChooseLayer::onItemResponsed(DragSprite* item) {
    removeTips();
    item->setTouchEnable(false);
    item->setShouldResetStatus(false);
    item->stopAllActions();
    materialLayer->removeChildByName(shadowName(item->getDragItemId()));

    ParticleSystem::addBurst("particle/material_correct.plist", this, item->getWorldPosition(), kTopZOrder);
    kitchen::play("holylight");

    const Vec2 target = shadowPlace(item->getDragItemId());
    // The time follows from the distance, so the glide has the same speed wherever it starts. The
    // scale reaches 1 in the same time, as the item may still be above its shadow.
    const float seconds = item->getPosition().distance(target) / DragSprite::kGlideSpeed;
    item->runAction(act::then(act::together({act::moveTo(seconds, target), act::scaleTo(seconds, 1)}),
                              [this, item] { settle(static_cast<CakeMaterial*>(item)); }));
}

void MaterialChooseLayer::settle(CakeMaterial* ingredient) {
    ingredient->setShadowVisiable(true);
    // The shadow had the same order, so the ingredient takes over its place in the stack.
    ingredient->setLocalZOrder(infoOf(ingredient->getDragItemId()).get_zorder());
    chosenMaterialIds.push_back(ingredient->getDragItemId());
    updateMaterialsSelectStatus();
}

void MaterialChooseLayer::updateMaterialsSelectStatus() {
    if (chosenMaterialIds.size() == neededMaterialIds.size()) completeStep();
}
