#include "Classes/CakeMaking/Chooser/EmbryoItem.h"

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Engine/render/Sprite.h"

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
}

void EmbryoItem::updateUI() {
    const CakeDataInfo* cake = CakeDataManager::getInstance()->getCakelInfo(cakeId);
    auto* picture = cellNode->findByName("cake_container")->find<Sprite>(std::to_string(cakeId));
    if (!cake || !picture) return;

    picture->setTexture(cake->get_cakeIcon());
    picture->setVisible(true);
    cellNode->findByName("lock")->setVisible(!cake->isResearched());
}
