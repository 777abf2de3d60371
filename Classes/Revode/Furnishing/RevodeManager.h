#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/KivraFramework/ConfigTable.h"
#include "Classes/KivraFramework/SingleTon.h"
#include "Classes/Revode/Furnishing/EMConfig.h"

class EMLayerBase;

inline constexpr const char* KEY_CURRENT_DECO = "key_deco_";

// The variants of the shop's elements, and the one chosen for each kind. The shop registers its elements here, so that
// a new choice shows at once.
class RevodeManager : public SingleTon<RevodeManager> {
public:
    static std::string key(int kind) { return KEY_CURRENT_DECO + std::to_string(kind); }

    // Null, with a log line, for an id that the table lacks.
    EMConfig* getEMCfg(int id) const;
    // The kind's default stands in for a saved choice that is no variant of that kind. Null if that is missing too.
    EMConfig* getSelectedEMCfg(EMRevodeID kind) const;
    std::string getEMCSBFile(EMRevodeID kind) const;
    // In id order.
    void getEMCfgsByType(std::vector<EMConfig*>& out, EMRevodeID kind) const;

    void registerEMView(int kind, EMLayerBase* view) { views[kind] = view; }
    void unregisterAllEMView() { views.clear(); }

    // Shows the variant and saves it as chosen. Nothing happens if its kind is not registered or its element refuses.
    void changeEM(EMConfig* config);

private:
    friend class SingleTon<RevodeManager>;
    RevodeManager() { loadEMConfig(); }

    void loadEMConfig() { configs = {"config/EM_config.csv", &EMConfig::getId}; }

    std::unordered_map<int, EMLayerBase*> views;
    ConfigTable<EMConfig> configs;
};
