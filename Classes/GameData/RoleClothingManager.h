#pragma once

#include <map>

#include "Classes/GameData/SORT.h"
#include "Classes/KivraFramework/SingleTon.h"

inline constexpr const char* DIY_SAVED_KEY = "diy_key_";
inline constexpr const char* DIY_USING_KEY = "diy_key_using_";

// What the shopkeeper wears: at most one item of each sort, saved as it changes.
class RoleClothingManager : public SingleTon<RoleClothingManager> {
public:
    // A dress takes the top and the bottom off, and either of those the dress.
    void holdClothing(SORT sort, int id);
    void eraseClothing(SORT sort);
    // False, with nothing saved, while nothing is worn.
    bool saveDIYLocalization(SORT sort, int id);

    const std::map<SORT, int>& getClothingData() const { return clothingData; }
    // 0 if the sort is not worn.
    int getClothingPropId(SORT sort) const;
    // The item last worn, even if it has been taken off since.
    int getLastWearedPropBySort(SORT sort) const;
    // Forgets the outfit, but leaves the saved one alone.
    void clearAllData() { clothingData.clear(); }

private:
    friend class SingleTon<RoleClothingManager>;
    RoleClothingManager();

    std::map<SORT, int> clothingData;
};
