/*
 * Moves the game from one screen to another. Each way hands `go` a function that builds its scene,
 * and `go` carries out the chosen passage. Passing a function instead of a scene lets the white
 * veil put off the building until the old screen is covered; the other kinds build at once.
 */
#include "Classes/Ways.h"

#include "Classes/CakeMaking/FactoryScene.h"
#include "Classes/Decoration/DecorateScene.h"
#include "Classes/Dress/DressScene.h"
#include "Classes/KivraFramework/StudioLayer.h"
#include "Classes/KivraFramework/ZRAlertView.h"
#include "Classes/KivraFramework/ZarnicLoadingLayer.h"
#include "Classes/Revode/HomeScene.h"
#include "Classes/Revode/MainRevodeScene.h"
#include "Engine/action/Actions.h"
#include "Engine/render/LayerColor.h"
#include "Engine/render/TransitionFade.h"
#include "Engine/scene/Director.h"

using namespace engine;

namespace ways {
namespace {

using SceneMaker = std::function<Scene*()>;

// The veil belongs to the screen that it covers, so it goes with it and its lifting is never seen.
void underWhiteVeil(float seconds, SceneMaker next, std::function<void()> afterwards) {
    constexpr float kLiftSeconds = 0.8f;
    // Owns both functions, because the action calls it after underWhiteVeil has returned.
    const auto swap = [next = std::move(next), afterwards = std::move(afterwards)] {
        Director::getInstance()->replaceScene(next());
        if (afterwards) afterwards();
    };
    // Starts fully transparent, so that the fade-in begins from the bare screen.
    Node* white = StudioLayer::showOnTop(LayerColor::create({255, 255, 255, 0}));
    white->runAction(
        act::sequence({act::fadeIn(seconds), act::call(swap), act::fadeOut(kLiftSeconds), act::removeSelf()}));
}

void go(Passage passage, SceneMaker next, std::function<void()> afterwards = {}) {
    switch (passage.kind) {
        case Passage::Kind::Cut: Director::getInstance()->replaceScene(next()); break;
        case Passage::Kind::FadeThroughWhite: replaceSceneWithFade(next(), passage.seconds, kWhite); break;
        case Passage::Kind::Curtain: ZarnicLoadingLayer::show(next(), passage.seconds); break;
        // Returns, so that the call below is skipped: under the veil, `afterwards` has to wait for
        // the swap.
        case Passage::Kind::WhiteVeil: return underWhiteVeil(passage.seconds, std::move(next), std::move(afterwards));
    }
    if (afterwards) afterwards();
}

}  // namespace

void toTitle(Passage passage, std::function<void()> whenShown) {
    // The callback goes to the scene, not to `go`, which would run it as soon as the replacement
    // is under way and not when the title stands whole.
    go(passage, [whenShown = std::move(whenShown)] { return HomeScene::sceneThen(whenShown); });
}

void toShop(Passage passage, const std::function<void()>& afterwards) {
    go(passage, MainRevodeScene::scene, afterwards);
}

void toKitchen(int cakeId, Passage passage) {
    // The id is captured by value, since under a veil the scene is built after this call has
    // ended.
    go(passage, [cakeId] { return FactoryScene::createScene(cakeId); });
}

void toDecoration(int cakeId, bool chooseEmbryo, Passage passage) {
    go(passage, [cakeId, chooseEmbryo] { return DecorateScene::createScene(cakeId, chooseEmbryo); });
}

void toDressUp(Passage passage) { go(passage, DressScene::scene); }

void fadeBackToShop() {
    constexpr float kFadeSeconds = 1;
    toShop(fadeThroughWhite(kFadeSeconds));
}

void askToGoBackToShop(int questionId) { ZRAlertView::ask(questionId, fadeBackToShop); }

}  // namespace ways
