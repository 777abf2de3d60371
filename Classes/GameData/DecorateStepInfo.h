#pragma once

#include <string>
#include <vector>

#include "Classes/KivraFramework/ConfigBase.h"

enum class StepType { SMEAR = 1, NEXT_CAKE, CLIP, DRAG, CHOOSE };

// One step of a cake's decoration script. `type` names the category of items that its panel offers; `toolSource` is
// the picture of its tool, or "tool" when each item brings its own.
class DecorateStepInfo : public ConfigBase {
public:
    // The cake's steps, in the order in which they run.
    static std::vector<engine::RefPtr<DecorateStepInfo>> loadScript(int cakeId);

    // An unknown action is logged, and leaves the step without a kind.
    void initFromParser(kivraFramework::CSVParse* parser, int row) override;

    int get_step() const { return step; }
    void set_step(int value) { step = value; }
    std::string get_actionName() const { return actionName; }
    void set_actionName(std::string value) { actionName = std::move(value); }
    StepType get_actionType() const { return actionType; }
    void set_actionType(StepType value) { actionType = value; }
    std::vector<std::string> get_boneNames() const { return boneNames; }
    void set_boneNames(std::vector<std::string> value) { boneNames = std::move(value); }
    std::string get_type() const { return type; }
    void set_type(std::string value) { type = std::move(value); }
    std::string get_toolSource() const { return toolSource; }
    void set_toolSource(std::string value) { toolSource = std::move(value); }
    engine::Vec2 get_toolAnchorPoint() const { return toolAnchorPoint; }
    void set_toolAnchorPoint(engine::Vec2 value) { toolAnchorPoint = value; }
    bool get_showPanel() const { return showPanel; }
    void set_showPanel(bool value) { showPanel = value; }
    bool get_showPrevious() const { return showPrevious; }
    void set_showPrevious(bool value) { showPrevious = value; }
    bool get_showNext() const { return showNext; }
    void set_showNext(bool value) { showNext = value; }

private:
    int step = 0;
    std::string actionName;
    StepType actionType{};
    std::vector<std::string> boneNames;
    std::string type;
    std::string toolSource;
    engine::Vec2 toolAnchorPoint;
    bool showPanel = false;
    bool showPrevious = false;
    bool showNext = false;
};
