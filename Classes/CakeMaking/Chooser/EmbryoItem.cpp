/*
 * Builds one cell of the carousel from a layout and the cake's portrait. init loads the layout,
 * hangs the portrait in it under the cake's id as its name, and then lets updateUI find it by that
 * name to set the lock. The cell takes its size from the layout, and the carousel spaces its cells
 * by that size.
 */
#include "Classes/CakeMaking/Chooser/EmbryoItem.h"

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/Texture2D.h"

using namespace engine;

bool EmbryoItem::init(int id) {
    cakeId = id;
    initCell();
    if (!cellNode) return false;

    updateUI();
    setContentSize(getCellContentSize());
    setAnchorPoint({0.5f, 0});
    return true;
}

void EmbryoItem::initCell() {
    cellNode = CSUtil::createNode("embryo_icon.csb");
    addChild(cellNode);
    const CakeDataInfo* cake = CakeDataManager::getInstance()->getCakelInfo(cakeId);
    Sprite* portrait = cake ? Sprite::create(cake->get_cakeIcon()) : nullptr;
    if (!portrait) return;

    // A portrait is centred in its picture, so it stands on the plate by the lowest row that shows.
    const Coverage& shown = portrait->getTexture()->getCoverage();
    portrait->setName(std::to_string(cakeId));
    portrait->setAnchorPoint({0.5f, 0});
    // Rows count from the top. If a picture is 300 high and its last visible row ends at 260, it
    // is lowered by 40, so that the empty rows hang below the plate.
    portrait->setPositionY(static_cast<float>(shown.endRow) - portrait->getContentSize().height);
    cellNode->findByName("cake_container")->addChild(portrait);
}

void EmbryoItem::updateUI() {
    const CakeDataInfo* cake = CakeDataManager::getInstance()->getCakelInfo(cakeId);
    auto* picture = cellNode->findByName("cake_container")->find<Sprite>(std::to_string(cakeId));
    // Without a portrait the lock is left as the layout has it.
    if (!cake || !picture) return;

    picture->setVisible(true);
    cellNode->findByName("lock")->setVisible(!cake->isResearched());
}
