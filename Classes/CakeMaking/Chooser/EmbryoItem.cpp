#include "Classes/CakeMaking/Chooser/EmbryoItem.h"

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/Util/CSUtil.h"

using namespace engine;

bool EmbryoItem::init(int id) {
    cakeId = id;
    cellNode = CSUtil::createNode("embryo_icon.csb");
    if (!cellNode) return false;

    addChild(cellNode);
    updateUI();
    setContentSize(getCellContentSize());
    setAnchorPoint({0.5f, 0});
    return true;
}

void EmbryoItem::updateUI() {
    const CakeDataInfo* cake = CakeDataManager::getInstance()->getCakelInfo(cakeId);
    const bool researched = cake && cake->isResearched();

    Node* pictures = cellNode->findByName("cake_container");
    if (Node* picture = pictures->getChildByName(std::to_string(cakeId))) picture->setVisible(true);
    cellNode->findByName("lock")->setVisible(!researched);
}
