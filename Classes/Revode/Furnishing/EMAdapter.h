/*
 * Lets a grid redraw its tiles in place: an item that is an EMIcon refreshes itself, and any other
 * node is left alone.
 */
#pragma once

#include "Classes/GameFramework/UIInterface/Adapter.h"
#include "Classes/Revode/Furnishing/EMIcon.h"

// Passes a grid's refresh on to its tiles.
class EMAdapter : public Adapter {
public:
    static EMAdapter* create(GridView* grid) { return engine::construct<EMAdapter>(grid); }
    using Adapter::Adapter;

    void itemRefresh(engine::Node* item, long) override {
        if (auto* tile = dynamic_cast<EMIcon*>(item)) tile->refresh();
    }
};
