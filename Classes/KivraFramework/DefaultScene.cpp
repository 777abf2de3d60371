/*
 * Builds the splash: a white layer and a logo that fades in, during whose hold the delegate's turn
 * is awaited. On destruction it has the cache drop unused textures.
 */
#include "Classes/KivraFramework/DefaultScene.h"

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Engine/action/Actions.h"
#include "Engine/platform/Rehearsal.h"
#include "Engine/render/LayerColor.h"
#include "Engine/render/Sprite.h"
#include "Engine/render/TextureCache.h"

using namespace engine;

Scene* DefaultScene::sceneWithDelegate(Delegate callback) {
    return Scene::createWith(createWithDelegate(std::move(callback)));
}

DefaultScene* DefaultScene::createWithDelegate(Delegate callback) {
    return makeWith<DefaultScene>([&](DefaultScene& splash) { return splash.initWithDelegate(std::move(callback)); });
}

DefaultScene::DefaultScene() { BVAudioUtil::getInstance()->preloadEffect("sound/voice/VO_001.mp3"); }

DefaultScene::~DefaultScene() {
    // The base class destroys the children only after this body, so the logo must let go of its
    // texture first for the cache to find it unused. The logo is null if init failed early.
    if (logo) logo->setTexture(nullptr);
    TextureCache::getInstance()->removeUnusedTextures();
}

bool DefaultScene::initWithDelegate(Delegate callback) {
    // The delegate is called after 1.2 + 0.75 = 1.95 seconds of action time. It is read only then,
    // so setDelegate can still replace it while the splash runs.
    constexpr float kFadeSeconds = 1.2f;
    constexpr float kHoldSeconds = 0.75f;
    if (!Layer::init()) return false;
    setDelegate(std::move(callback));

    addChild(LayerColor::create(withAlpha(kWhite)));
    logo = Sprite::create();
    logo->setTexture("content/public/logo.png");
    logo->setOpacity(0);
    logo->setPosition(getContentSize().middle());
    addChild(logo);
    // While the logo stands still, nobody sees a long frame.
    logo->runAction(act::sequence(
        {act::fadeIn(kFadeSeconds), act::call(rehearseDrawing), act::after(kHoldSeconds, [this] { fire(delegate); })}));
    return true;
}
