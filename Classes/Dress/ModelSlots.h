#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/GameData/SORT.h"

// Which slots of the shopkeeper's skeleton each sort of clothing draws in, hides and brings back. Every query fills
// the same list, so a caller copies one answer before it asks for the next.
class ModelSlots {
public:
    using Names = std::vector<std::string>;

    ModelSlots() { initSlotsData(); }
    void initSlotsData();

    // The n-th slot shows the item's n-th picture. Empty for a number that is no sort.
    const Names& getSlotsBySORT(SORT sort) { return slotsOf({sort}); }
    // Hidden, and shown again, when an item of the sort is put on.
    const Names& collisionSlots(SORT sort);
    const Names& getRelySlots(SORT sort);
    // What she does not wear until she is given it.
    const Names& getInitHideSlots() { return slotsOf({SORT::DRESS, SORT::SOCKS, SORT::SHOES, SORT::HEADWEAR}); }

private:
    const Names& slotsOf(std::initializer_list<SORT> sorts);

    std::map<SORT, Names> slotsData;
    Names result;
};
