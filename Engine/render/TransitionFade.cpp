/*
 * Fades a curtain in over the running scene, hands the new scene to the director halfway, then
 * fades out and drops the curtain. Input loses its root before the fade starts.
 */
#include "Engine/render/TransitionFade.h"

#include "Engine/action/Actions.h"
#include "Engine/core/GameThread.h"
#include "Engine/render/LayerColor.h"
#include "Engine/scene/Director.h"

namespace engine {

void replaceSceneWithFade(Scene* scene, float seconds, Color3B color) {
    if (!scene) return;
    Director* director = Director::getInstance();
    EventDispatcher* input = director->getEventDispatcher();
    input->setRoot(nullptr);
    runOnGameThread([input] { input->cancelAllTouches(); });

    Node* curtain = LayerColor::create(withAlpha(color, 0));
    director->dropCurtain();
    director->fadeCurtain = curtain;
    curtain->onEnter();
    curtain->runAction(act::sequence({
        act::fadeIn(seconds / 2),
        act::call([director, next = RefPtr<Scene>(scene)] { director->nextScene = next; }),
        act::fadeOut(seconds / 2),
        act::call([director] {
            director->dropCurtain();
            if (!director->nextScene) director->settle();
        }),
    }));
}

}  // namespace engine
