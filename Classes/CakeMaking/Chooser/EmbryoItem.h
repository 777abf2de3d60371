#pragma once

#include "Engine/scene/Node.h"

// One kind of cake on its stand, in the cake chooser. It is anchored at its foot.
class EmbryoItem : public engine::Node {
public:
    static EmbryoItem* create(int cakeId) { return engine::make<EmbryoItem>(cakeId); }
    bool init(int cakeId);

    int getCakeId() const { return cakeId; }
    engine::Size getCellContentSize() const { return cellNode->findByName("make")->getContentSize(); }
    // Shows the cake, under a locked glass cover while it is not researched.
    void updateUI();

private:
    using Node::init;

    void initCell();

    engine::Node* cellNode = nullptr;
    int cakeId = 0;
};
