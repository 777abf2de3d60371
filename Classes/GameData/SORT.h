#pragma once

// The sorts of clothing. The numbers stand in the table, in the saved game and on the dress-up screen's tabs.
enum class SORT { HAIR = 201, TOP, BOTTOM, DRESS, SHOES, SOCKS, HEADWEAR };

inline constexpr SORT kAllSorts[] = {SORT::HAIR,  SORT::TOP,   SORT::BOTTOM,  SORT::DRESS,
                                     SORT::SHOES, SORT::SOCKS, SORT::HEADWEAR};

// The sort's place in a list that has an entry for each, or -1 for a number that is no sort.
constexpr int indexOfSort(SORT sort) {
    return sort >= SORT::HAIR && sort <= SORT::HEADWEAR ? static_cast<int>(sort) - static_cast<int>(SORT::HAIR) : -1;
}
