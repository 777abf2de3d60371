#pragma once

#include <functional>
#include <string>

#include "Engine/core/Ref.h"

class GuidanceLayer;

// Runs tutorial scripts, each once in the life of a save and one at a time. No screen starts one at present.
class GuidanceController {
public:
    static GuidanceController* getInstance();

    // `name` is the path of the script's table. False if the script has been seen or cannot be started; true also
    // while another is running, which goes on.
    bool startGuidance(const std::string& name);
    // Takes the overlay off the scene, and puts it shortly after on whichever scene is running then.
    void pauseGuidance();
    void resumeGuidance();
    // For the steps that no tap completes. They count from 1.
    void setStepCompleted(int step);
    void gameGuidanceEnded();
    void noviceGuideAnalysis(int) {}

    std::function<void()> getOnGuidanceEnded() const { return onGuidanceEnded; }
    void setOnGuidanceEnded(std::function<void()> callback) { onGuidanceEnded = std::move(callback); }

private:
    bool isOnStage() const;

    // Set while a script is running or paused.
    engine::RefPtr<GuidanceLayer> overlay;
    std::function<void()> onGuidanceEnded;
};
