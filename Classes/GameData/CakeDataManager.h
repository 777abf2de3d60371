#pragma once

#include <functional>
#include <memory>

#include "Classes/GameData/CakeDataInfo.h"
#include "Classes/GameData/MaterialInfo.h"
#include "Classes/GameData/TaskResult.h"
#include "Classes/KivraFramework/ConfigTable.h"
#include "Classes/KivraFramework/SingleTon.h"

// The cake and ingredient tables, the stock of baked cakes, and the order that the player is working on. An unknown id
// gives null or empty text, and every list is in id order.
class CakeDataManager : public SingleTon<CakeDataManager> {
public:
    CakeDataInfo* getCakelInfo(int cakeId) const { return cakes.find(cakeId); }
    MaterialInfo* getMaterialInfo(int materialId) const { return materials.find(materialId); }
    std::vector<CakeDataInfo*> getAllCakeInfo() const { return cakes.all(); }
    std::vector<MaterialInfo*> getAllMaterialInfo() const { return materials.all(); }
    std::string getCakeIcon(int cakeId) const;

    // Baked cakes that wait to be decorated; never fewer than none.
    int getCakeEmbryoNum(int cakeId) const;
    void changeCakeEmbryoNum(int cakeId, int delta);

    // The first cake whose day has come and that is not researched yet.
    CakeDataInfo* getResearchAvailableCakeInfo() const;
    bool haveAvailableResearchCake() const { return getResearchAvailableCakeInfo(); }
    std::vector<CakeDataInfo*> getResearchedCakes() const { return cakes.select(&CakeDataInfo::isResearched); }
    void researchCake(int cakeId);

    void setCurrentUserRequirement(std::unique_ptr<TaskResult> value) { order = std::move(value); }
    TaskResult* getCurrentUserRequirement() const { return order.get(); }
    void clearUserRequirement() { order.reset(); }
    // The shop's day listens for the cakes that are served, and judges each against the order that it was made for.
    void setCakeServedCallBack(std::function<void(std::unique_ptr<TaskResult>)> callback) {
        cakeServedCallBack = std::move(callback);
    }
    void serveCake(std::unique_ptr<TaskResult> served);

private:
    ConfigTable<CakeDataInfo> cakes{"config/cake_config.csv", &CakeDataInfo::get_cakeID};
    ConfigTable<MaterialInfo> materials{"config/material_config.csv", &MaterialInfo::get_id};
    std::unique_ptr<TaskResult> order;
    std::function<void(std::unique_ptr<TaskResult>)> cakeServedCallBack;
};
