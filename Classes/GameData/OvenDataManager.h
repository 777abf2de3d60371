/*
 * Serves the ovens from one shared table, read from config/oven_config.csv and keyed through
 * get_id, and hands out mutable pointers even from const lookups.
 */
#pragma once

#include "Classes/GameData/OvenDataInfo.h"
#include "Classes/KivraFramework/ConfigTable.h"
#include "Classes/KivraFramework/SingleTon.h"

class OvenDataManager : public SingleTon<OvenDataManager> {
public:
    // Null for an unknown id.
    OvenDataInfo* getOvenInfo(int ovenId) const { return ovens.find(ovenId); }
    // In id order.
    std::vector<OvenDataInfo*> getAllOvenInfo() const { return ovens.all(); }

private:
    ConfigTable<OvenDataInfo> ovens{"config/oven_config.csv", &OvenDataInfo::get_id};
};
