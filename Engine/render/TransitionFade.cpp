#include "Engine/render/TransitionFade.h"

#include "Engine/render/LayerColor.h"
#include "Engine/scene/Director.h"

namespace engine {

void replaceSceneWithFade(Scene* scene, float seconds, Color3B color) {
    Director::getInstance()->fadeToScene(scene, seconds, LayerColor::create(withAlpha(color)));
}

}  // namespace engine
