#include "Classes/Revode/TaskData.h"

#include "Classes/GameData/DecorateDataManager.h"

void TaskData::initFromParser(kivraFramework::CSVParse* parser, int row) {
    id = parser->getInt(row, "task_id");
    taskType = parser->getInt(row, "task_type");
    cakeId = parser->getInt(row, "cake_id");
    yield = parser->getInt(row, "yield") != 0;
    unlockDay = parser->getInt(row, "unlock_day");
    // A lone digit, such as "0", stands for no extras.
    extras = parser->getDatas(row, "extra_ids").size() > 1 ? parser->getInts(row, "extra_ids") : std::vector<int>();
}

void TaskData::copyFromCfg(const TaskData* source) {
    id = source->id;
    taskType = source->taskType;
    cakeId = source->cakeId;
    yield = source->yield;
    unlockDay = source->unlockDay;
    activated = source->activated;
    finished = source->finished;
    extras = source->extras;
    for (int& extra : extras) {
        if (extra % DecorateInfo::kIdsPerCategory == 0)
            extra = DecorateDataManager::getInstance()->randomItemOfType(extra);
    }
    // Nothing could meet the wish for a category that has no items.
    std::erase(extras, 0);
}
