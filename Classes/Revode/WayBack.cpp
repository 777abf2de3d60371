/*
 * Replaces the running scene with the shop through a white fade, either at once or after a
 * question to the player.
 */
#include "Classes/Revode/WayBack.h"

#include "Classes/KivraFramework/ZRAlertView.h"
#include "Classes/Revode/MainRevodeScene.h"
#include "Engine/render/TransitionFade.h"

void fadeBackToShop() {
    constexpr float kFadeSeconds = 1;
    engine::replaceSceneWithFade(MainRevodeScene::scene(), kFadeSeconds, engine::kWhite);
}

void askToGoBackToShop(int questionId) { ZRAlertView::ask(questionId, fadeBackToShop); }
