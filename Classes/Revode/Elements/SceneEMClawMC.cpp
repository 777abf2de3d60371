/*
 * Runs the claw machine: a tap draws the outcome, plays the matching grab and, after a win, pays
 * once the animation has had time to show it.
 */
#include "Classes/Revode/Elements/SceneEMClawMC.h"

#include "Classes/GameData/CurrencyManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Engine/core/Random.h"

using namespace engine;

namespace {
constexpr int kMissesInTen = 6;
constexpr int kPrize = 1;
constexpr float kSecondsToPrize = 3.2f;
}  // namespace

bool SceneEMClawMC::init() {
    if (!StudioLayer::initWithCSBFile(chosenLayout(EMRevodeID::CLAW_MC))) return false;
    if (auto* claw = view<ui::Widget>("claw"))
        claw->addClickEventListener([this](Ref* sender) { onEMClicked(sender); });
    return true;
}

void SceneEMClawMC::onEMClicked(Ref*) {
    // Unlike other elements, a running grab cannot be cut short, so each tap that counts gets its
    // whole animation.
    if (isBusy()) return;

    BVAnalysis::getInstance()->sendEvent("claw_machine_click", "");
    // A draw of 6 or less misses, and 7 or more wins.
    const bool lucky = Random::between(1, 10) > kMissesInTen;
    play(lucky ? "claw_2" : "claw_1", false);
    if (lucky) scheduleOnce([] { CurrencyManager::getInstance()->updateGold(kPrize, true); }, kSecondsToPrize, "SC_GO");
    playSound(kTapSound);
}
