/*
 * Loads the decoration script of a cake as a list of step records. The cake id picks the file, and
 * each record reads its row and turns the action's word into a StepType, so that later code need
 * not compare strings.
 */
#include "Classes/GameData/DecorateStepInfo.h"

#include "Classes/KivraFramework/ConfigTable.h"
#include "Engine/core/Log.h"

namespace {

StepType stepTypeOf(const std::string& action) {
    constexpr std::pair<const char*, StepType> kActions[] = {{"smear", StepType::SMEAR},
                                                             {"nextCake", StepType::NEXT_CAKE},
                                                             {"clip", StepType::CLIP},
                                                             {"drag", StepType::DRAG},
                                                             {"choose", StepType::CHOOSE}};
    // The match is exact, case included: "nextCake" is found, "nextcake" is not.
    for (const auto& [name, type] : kActions)
        if (action == name) return type;
    engine::logError("unknown decoration action \"{}\"", action);
    // This is 0, which equals none of the named kinds, since they start at 1.
    return {};
}

}  // namespace

std::vector<engine::RefPtr<DecorateStepInfo>> DecorateStepInfo::loadScript(int cakeId) {
    // Cake 3 reads config/decorateConfig_3.csv.
    return loadRecords<DecorateStepInfo>(fmt::format("config/decorateConfig_{}.csv", cakeId));
}

void DecorateStepInfo::initFromParser(kivraFramework::CSVParse* parser, int row) {
    step = parser->getInt(row, "step");
    actionName = parser->getDatas(row, "actionName");
    // Needs `actionName` from the line above. A later set_actionName does not change the type.
    actionType = stepTypeOf(actionName);
    boneNames = parser->getList(row, "boneName");
    type = parser->getDatas(row, "type");
    toolSource = parser->getDatas(row, "toolSource");
    toolAnchorPoint = parser->getPoint(row, "toolAnchorPoint");
    // The table holds these three switches as numbers: 0 is off, any other number is on.
    showPanel = parser->getInt(row, "showPanel") != 0;
    showPrevious = parser->getInt(row, "showPrevious") != 0;
    showNext = parser->getInt(row, "showNext") != 0;
}
