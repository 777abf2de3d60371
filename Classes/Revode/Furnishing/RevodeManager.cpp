/*
 * Finds variants in the config table and keeps the chosen id of each kind in Settings. Reading
 * falls back to a default id per kind, and changeEM() saves a choice only after a registered
 * element has accepted it.
 */
#include "Classes/Revode/Furnishing/RevodeManager.h"

#include "Classes/Revode/Elements/EMLayerBase.h"
#include "Engine/core/Log.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {
// Kind 2, for example, defaults to id 12000.
int defaultIdOf(EMRevodeID kind) { return 10000 + 1000 * static_cast<int>(kind); }
}  // namespace

EMConfig* RevodeManager::getEMCfg(int id) const {
    EMConfig* config = configs.find(id);
    if (!config) logError("cannot find EM config with id = {}", id);
    return config;
}

EMConfig* RevodeManager::getSelectedEMCfg(EMRevodeID kind) const {
    EMConfig* chosen = configs.find(Settings::getInstance()->getInt(key(static_cast<int>(kind)), defaultIdOf(kind)));
    // A saved id of no use is passed over silently. Only a missing default is logged, by getEMCfg.
    return chosen && chosen->getKind() == kind ? chosen : getEMCfg(defaultIdOf(kind));
}

std::string RevodeManager::getEMCSBFile(EMRevodeID kind) const {
    const EMConfig* chosen = getSelectedEMCfg(kind);
    return chosen ? chosen->getCSBPath() : "";
}

void RevodeManager::getEMCfgsByType(std::vector<EMConfig*>& out, EMRevodeID kind) const {
    out = configs.select([kind](const EMConfig* config) { return config->getKind() == kind; });
}

void RevodeManager::changeEM(EMConfig* config) {
    // Until a choice has been saved, even the default variant counts as a change.
    constexpr int kNoChoice = 1;
    const int kind = config->getSort();
    if (Settings::getInstance()->getInt(key(kind), kNoChoice) == config->getId()) return;

    const auto entry = views.find(kind);
    if (entry == views.end()) return;
    // A kind registered with a null element has nothing to change, but its choice is still saved.
    if (EMLayerBase* view = entry->second; view && !view->change(config->getCSBPath())) return;
    Settings::getInstance()->setInt(key(kind), config->getId());
}
