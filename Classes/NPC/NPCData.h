#pragma once

#include <string>

#include "Classes/Revode/TaskData.h"
#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"

// Who a customer is, what they came for and where they wait. It outlasts the shop scene.
class NPCData : public engine::Ref {
public:
    NPCData(int id, std::string name, std::string displayName, TaskData* task, engine::Vec2 targetPosition)
        : id(id),
          name(std::move(name)),
          displayName(std::move(displayName)),
          task(task),
          targetPosition(targetPosition) {}

    // The kind of customer, from 0 to 5.
    int getId() const { return id; }
    // What that kind's figure and portrait are filed under.
    const std::string& getName() const { return name; }
    const std::string& getDisplayName() const { return displayName; }
    TaskData* getTask() const { return task; }
    engine::Vec2 getTargetPosition() const { return targetPosition; }

    // They have their cake and have yet to pay for it.
    bool isServed() const { return task->isActivated() && task->isFinished(); }

    std::string getSkeletonFile() const { return "spine/npc/" + name + ".json"; }
    std::string getAtlasFile() const { return "spine/npc/" + name + ".atlas"; }

private:
    int id;
    std::string name;
    std::string displayName;
    engine::RefPtr<TaskData> task;
    engine::Vec2 targetPosition;
};
