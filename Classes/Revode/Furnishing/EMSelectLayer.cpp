/*
 * Lays out one tile per variant in a single-line horizontal grid. init() creates the adapter that
 * refreshData() and onIconUsedClicked() use, so it has to succeed first.
 */
#include "Classes/Revode/Furnishing/EMSelectLayer.h"

#include "Classes/GameFramework/UIInterface/GridView.h"
#include "Classes/Revode/Furnishing/EMAdapter.h"

using namespace engine;

bool EMSelectLayer::init(Size size) {
    if (!Layer::init()) return false;
    setContentSize(size);

    GridView* grid = GridView::create(size);
    grid->setAnchorPoint({0, 0});
    grid->setPosition(0, 0);
    grid->setMarginLeft(12);
    grid->setMarginTop(23);
    grid->setHSpace(25);
    grid->setDirection(GridView::Direction::HORIZONTAL, 1);
    grid->setOnItemClick([this](GridView* sender, long index) { onGridItemClicked(sender, index); });
    addChild(grid);
    adapter = EMAdapter::create(grid);
    return true;
}

void EMSelectLayer::refreshData(const std::vector<EMConfig*>& variants) {
    std::vector<Node*> tiles;
    for (EMConfig* variant : variants) {
        EMIcon* tile = EMIcon::create(variant);
        // A variant whose tile cannot be built is left out, so the adapter gets no null entries.
        if (!tile) continue;
        // A tile passes a copy of this callback to its purchase popup, which may outlive the tile,
        // hence the guard on this layer.
        tile->setOnSelectedFunc(guarded(this, [this](EMConfig* chosen) { onIconUsedClicked(chosen); }));
        tiles.push_back(tile);
    }
    adapter->setDatas(tiles);
}

void EMSelectLayer::onIconUsedClicked(EMConfig*) { adapter->refresh(); }
