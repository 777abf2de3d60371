#pragma once

#include <vector>

#include "Classes/KivraFramework/ConfigBase.h"

// A row of the order table, or the copy of one that a customer brings.
class TaskData : public ConfigBase {
public:
    static constexpr int kCustomerOrder = 1;

    void initFromParser(kivraFramework::CSVParse* parser, int row) override;
    // Becomes a copy in which each extra that names a whole category is one item of it, drawn at random.
    void copyFromCfg(const TaskData* source);

    int getId() const { return id; }
    int getTaskType() const { return taskType; }
    int getCakeId() const { return cakeId; }
    // Whether the next customer waits until a cake has been served.
    bool getYield() const { return yield; }
    // A random draw may pick the order on the days after this one.
    int getUnlockDay() const { return unlockDay; }
    // The decorations that the customer asks for.
    const std::vector<int>& getExtras() const { return extras; }

    // Activated when the player accepts it, finished when its cake is served.
    bool isActivated() const { return activated; }
    void setTaskActivate(bool value) { activated = value; }
    bool isFinished() const { return finished; }
    void setTaskFinished(bool value) { finished = value; }

private:
    int id = 0;
    int taskType = 0;
    int cakeId = 0;
    bool yield = false;
    int unlockDay = 0;
    bool finished = false;
    bool activated = false;
    std::vector<int> extras;
};
