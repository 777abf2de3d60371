/*
 * Looks up skeleton slot names by sort from one table. A dress and the pair of top and bottom
 * exclude each other, and the other sorts neither hide nor bring back anything.
 */
#include "Classes/Dress/ModelSlots.h"

void ModelSlots::initSlotsData() {
    slotsData = {
        {SORT::HAIR, {"hair_1", "hair_2"}},    {SORT::TOP, {"top_1", "top_2", "top_3"}},
        {SORT::BOTTOM, {"bottom_1"}},          {SORT::DRESS, {"dress_1", "dress_2", "dress_3", "dress_4"}},
        {SORT::SHOES, {"shoes_1", "shoes_2"}}, {SORT::SOCKS, {"socks_1"}},
        {SORT::HEADWEAR, {"headwear_1"}},
    };
}

const ModelSlots::Names& ModelSlots::collisionSlots(SORT sort) {
    if (sort == SORT::TOP || sort == SORT::BOTTOM) return slotsOf({SORT::DRESS});
    if (sort == SORT::DRESS) return slotsOf({SORT::TOP, SORT::BOTTOM});
    return slotsOf({});
}

// A dress hides top and bottom together, so putting on either one must show the other again.
const ModelSlots::Names& ModelSlots::getRelySlots(SORT sort) {
    if (sort == SORT::TOP) return slotsOf({SORT::BOTTOM});
    if (sort == SORT::BOTTOM) return slotsOf({SORT::TOP});
    return slotsOf({});
}

const ModelSlots::Names& ModelSlots::slotsOf(std::initializer_list<SORT> sorts) {
    // Overwrites the answer that earlier callers still refer to.
    result.clear();
    for (const SORT sort : sorts) result.insert(result.end(), slotsData[sort].begin(), slotsData[sort].end());
    return result;
}
