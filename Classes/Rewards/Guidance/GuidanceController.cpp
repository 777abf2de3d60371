/*
 * Starts, pauses and ends the overlay that plays a tutorial script. Holding a reference keeps the
 * overlay, and with it the place in the script, alive while a pause leaves it without a parent.
 * The overlay's end callback leads back to gameGuidanceEnded, which frees the slot for the next
 * script.
 */
#include "Classes/Rewards/Guidance/GuidanceController.h"

#include "Classes/KivraFramework/StudioLayer.h"
#include "Classes/Rewards/Guidance/GuidanceLayer.h"
#include "Engine/core/Immortal.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr float kResumeSeconds = 0.2f;

}  // namespace

GuidanceController* GuidanceController::getInstance() { return &immortal<GuidanceController>(); }

bool GuidanceController::isOnStage() const { return overlay && overlay->isRunning(); }

bool GuidanceController::startGuidance(const std::string& name) {
    if (Settings::getInstance()->getBool(GUIDANCE_PRIX + name)) return false;
    if (overlay) return true;

    overlay = StudioLayer::showOnTop(GuidanceLayer::create(name));
    if (overlay) overlay->setEndCallback([this] { gameGuidanceEnded(); });
    return overlay != nullptr;
}

void GuidanceController::pauseGuidance() {
    if (isOnStage()) overlay->removeFromParent(false);
}

void GuidanceController::resumeGuidance() {
    if (!overlay || isOnStage()) return;
    const auto resume = [this](float) {
        // Checked again because within the delay the script may have ended or the overlay may have
        // been put back.
        if (overlay && !isOnStage()) StudioLayer::showOnTop(overlay.get())->resumeGuidance();
    };
    Director::getInstance()->getScheduler()->schedule(this, "resumeGuidance", resume,
                                                      {.delay = kResumeSeconds, .repeats = false});
}

void GuidanceController::setStepCompleted(int step) {
    if (isOnStage()) overlay->stepComlete(step);
}

void GuidanceController::gameGuidanceEnded() {
    // A removed node lasts until the frame ends, so the overlay's own handler, from which this is called, can return.
    if (overlay) overlay->removeFromParent();
    // Cleared before the callback, so that the callback can start another script; startGuidance
    // would otherwise take the old one as still running.
    overlay = nullptr;
    fire(onGuidanceEnded);
}
