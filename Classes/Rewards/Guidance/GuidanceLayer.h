#pragma once

#include "Classes/Rewards/Guidance/GuidanceCfg.h"
#include "Engine/scene/Layer.h"

namespace engine {
class ActionTimeline;
class Sprite;
namespace ui {
class Text;
}
}  // namespace engine

// Followed by a script's path, the setting that says that the script has been seen.
inline constexpr const char* GUIDANCE_PRIX = "key_init_guidance_";

// The overlay that runs a tutorial script. It dims the screen, points at each step's target, explains it in a speech
// panel, and lets only the touches on that target through to the game. Start one through GuidanceController.
class GuidanceLayer : public engine::Layer {
public:
    // Null if the script is missing or has no step.
    static GuidanceLayer* create(const std::string& configFile);
    bool initWithConfigFile(const std::string& configFile);

    // The callback's task is to remove the overlay.
    void setEndCallback(std::function<void()> callback) { endCallback = std::move(callback); }

    // Completes the step, counted from 1, if it is the current one.
    void stepComlete(int step);
    void resumeGuidance();
    void exitGuidance();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    bool isOver() const { return index >= rows.size(); }
    // After the last step, this is still the last row.
    const GuidanceCfg& currentRow() const { return rows[isOver() ? rows.size() - 1 : index]; }
    void scheduleStep();
    void updateSchedule();
    void pointAtTarget();
    bool completesStep(const engine::Touch* touch) const;
    void leaveStep();
    void markSeen() const;

    // What the overlay shows: GuidanceLayerHints.cpp.
    void createDim();
    void moveSpotlight(const engine::Node* target, engine::Vec2 centre);
    void showDragTo(engine::Vec2 from, engine::Vec2 to);
    void removeSpotlights();
    void showHintClick(engine::Vec2 position, int tag);
    void showHintDragMove(engine::Vec2 from, engine::Vec2 to);
    void removeHints();
    void showConversation();
    void showTextAnimation(engine::ui::Text* label, const std::string& text);

    static constexpr int kTargetHandTag = 12335;
    static inline std::size_t typingPosition = 0;

    std::string scriptFile;
    std::vector<GuidanceCfg> rows;
    std::size_t index = 0;
    std::optional<std::size_t> shownIndex;
    // From the tap that completes a step until the next target is pointed at.
    bool betweenSteps = false;
    bool longPressed = false;
    engine::WeakRef<engine::Node> target;
    engine::TouchListener* listener = nullptr;
    std::function<void()> endCallback;

    // The dim has a hole under each child of the stencil.
    engine::Node* stencil = nullptr;
    engine::Sprite* spotlight = nullptr;
    engine::Sprite* rim = nullptr;
    engine::Node* panel = nullptr;
    engine::RefPtr<engine::ActionTimeline> panelTimeline;
};
