#pragma once

#include <string>
#include <vector>

namespace kivraFramework {
class CSVParse;
}

enum class GuidanceEvent { Click, Move, Text, LongClick };

// One step of a tutorial script. Content/README.md describes the columns.
class GuidanceCfg {
public:
    void initFromCSV(kivraFramework::CSVParse* table, int row);

    // Only a label: steps run in the order of their rows.
    int getStep() const { return step; }
    GuidanceEvent getEvent() const { return event; }
    // Paths of node names, each looked for inside the one before, from the running scene.
    const std::vector<std::string>& getTargetNodeNames() const { return targetNodeNames; }
    const std::vector<std::string>& getEndNodeNames() const { return endNodeNames; }
    bool getNeedMoveStencil() const { return needMoveStencil; }
    float getDelayTime() const { return delayTime; }
    const std::string& getDescrition() const { return description; }
    const std::vector<std::string>& getLayout() const { return layout; }
    bool getIsShowDescAnimation() const { return showDescAnimation; }
    bool getIsManualComplete() const { return manualComplete; }

private:
    int step = 0;
    GuidanceEvent event = GuidanceEvent::Text;
    std::vector<std::string> targetNodeNames;
    std::vector<std::string> endNodeNames;
    bool needMoveStencil = false;
    float delayTime = 0;
    std::string description;
    std::vector<std::string> layout;
    bool showDescAnimation = false;
    bool manualComplete = false;
};
