/*
 * Places a table in each holder of the layout and passes animations and changes on to them all, so
 * that they stay alike.
 */
#include "Classes/Revode/Elements/SceneEMTables.h"

#include <algorithm>

#include "Classes/Revode/Elements/EMTable.h"

using namespace engine;

bool SceneEMTables::init() {
    if (!StudioLayer::initWithCSBFile("csb/3_Scene_table.csb")) return false;

    for (const char* name : {"table_1", "table_2", "table_3"}) {
        Node* holder = view(name);
        EMTable* table = holder ? EMTable::create() : nullptr;
        // A missing holder or a table that fails to load is skipped, and the others still appear.
        if (!table) continue;
        table->setPosition(holder->getContentSize().toVec2());
        holder->addChild(table);
        tables.push_back(table);
    }
    return true;
}

void SceneEMTables::play(const std::string& animation, bool loop) {
    for (EMLayerBase* table : tables) table->play(animation, loop);
}

bool SceneEMTables::change(const std::string& file) {
    // All are asked before the first one changes, as a busy table would refuse and keep the old
    // variant beside the new ones.
    if (std::ranges::any_of(tables, &EMLayerBase::isBusy)) return false;
    for (EMLayerBase* table : tables) table->change(file);
    return true;
}
