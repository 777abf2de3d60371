#pragma once

#include "Classes/GameData/DecorateInfo.h"
#include "Classes/KivraFramework/ConfigTable.h"
#include "Classes/KivraFramework/DelegateManager.h"
#include "Classes/KivraFramework/SingleTon.h"

class DecorateDataChangeDelegate {
public:
    // The stock of this item has been written.
    virtual void onDecorateDataChanged(int id) = 0;

protected:
    ~DecorateDataChangeDelegate() = default;
};

// The table of decoration items, and how many of each the player owns. An unknown id or name gives null, 0 or nothing.
class DecorateDataManager : public SingleTon<DecorateDataManager>, public DelegateManager<DecorateDataChangeDelegate> {
public:
    DecorateInfo* getDecorateInfo(int id) const { return items.find(id); }
    std::string getDecorateItemIcon(int id) const;

    // Both in id order.
    std::vector<DecorateInfo*> getAllDecorateInfo() const { return items.all(); }
    std::vector<DecorateInfo*> getAllDecorateByCakeId(int cakeId) const;
    // In file order.
    std::vector<DecorateInfo*> getDecoratesDataByType(const std::string& name) const;
    // Takes 300 for the items 301 to 399.
    std::vector<DecorateInfo*> getDecoratesDataByTypeID(int typeId) const;
    // The id of one of those items, or 0 if there are none.
    int randomItemOfType(int typeId) const;
    // Gives 3 for the items 301 to 399.
    int getTypeId(const std::string& name) const;

    int getCurrentDecorateItemCount(int id) const;
    // The count may go below 0, as it does while the last piece is both in hand and on the cake.
    void updateCurrentDecorateItemCount(int id, int delta);

private:
    ConfigTable<DecorateInfo> items{"config/cake_decorate_data.csv", &DecorateInfo::get_id};
};
