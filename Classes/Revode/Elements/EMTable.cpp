/*
 * Builds one table from the chosen variant and takes its size from the panel inside, so that the
 * centred anchor meets the table's middle.
 */
#include "Classes/Revode/Elements/EMTable.h"

using namespace engine;

bool EMTable::init() {
    if (!initWithCSBFile(chosenLayout(EMRevodeID::TABLES))) return false;
    if (const Node* panel = view("Panel_table")) {
        rootNode->setContentSize(panel->getContentSize());
        setContentSize(panel->getContentSize());
    }
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(false);
    return true;
}
