/*
 * Drives the frame and the change of scenes. replaceScene() only notes the next scene; update()
 * swaps it in after the posted work, actions and schedules have run, so the old scene is not taken
 * down in the middle of their callbacks.
 */
#include "Engine/scene/Director.h"

#include "Engine/core/GameThread.h"
#include "Engine/core/Immortal.h"

namespace engine {

Director* Director::getInstance() { return &immortal<Director>(); }

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    dropCurtain();
    nextScene = scene;
}

void Director::end() {
    dropCurtain();
    nextScene = nullptr;
    closeRunningScene();
}

void Director::update(float dt) {
    runPostedWork();
    stepActions(dt);
    scheduler.update(dt);
    if (nextScene) swapScenes();
}

void Director::draw(Renderer& renderer) {
    if (runningScene) runningScene->visit(renderer, kIdentity);
    if (fadeCurtain) fadeCurtain->visit(renderer, kIdentity);
}

void Director::stepActions(float dt) {
    // Nodes that join the list during the walk wait for the next frame.
    for (std::size_t i = 0, count = animatedNodes.size(); i < count; ++i)
        if (const RefPtr<Node> node = animatedNodes[i].lock()) node->stepActions(dt);

    // Dropping entries waits until the walk is over, as the walk goes by index. Clearing
    // `animated` records that the node has left the list.
    std::erase_if(animatedNodes, [](Node* node) {
        if (node) node->animated = !node->actions.empty();
        return !node || !node->animated;
    });
}

void Director::swapScenes() {
    // Emptied before any callback runs, so a scene requested from onExit() or onEnter() stays
    // noted for the next update.
    const RefPtr<Scene> scene = std::exchange(nextScene, nullptr);
    closeRunningScene();
    runningScene = scene;
    scene->onEnter();
    if (!fadeCurtain) settle();
}

void Director::closeRunningScene() {
    if (runningScene) {
        runningScene->onExit();
        runningScene->cleanup();
    }
    runningScene = nullptr;
    // What the old scene removed or made in this frame goes with it.
    drainAutoreleasePool();
}

void Director::dropCurtain() {
    // The member is cleared first, so a callback that gets back here finds no curtain to take down
    // twice.
    if (const RefPtr<Node> curtain = std::exchange(fadeCurtain, nullptr)) {
        curtain->onExit();
        curtain->cleanup();
    }
}

// The new scene is offered touches only from here on. Under a fade curtain swapScenes() leaves
// this step out.
void Director::settle() {
    eventDispatcher.setRoot(runningScene);
    runningScene->onEnterTransitionDidFinish();
}

}  // namespace engine
