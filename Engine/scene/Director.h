#pragma once

#include <vector>

#include "Engine/scene/EventDispatcher.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Scheduler.h"

namespace engine {

// Runs one scene at a time. It knows no window: the platform calls update() and draw() in each frame.
class Director {
public:
    static Director* getInstance();

    Scheduler* getScheduler() { return &scheduler; }
    EventDispatcher* getEventDispatcher() { return &eventDispatcher; }

    // The size of the world that is on screen.
    Size getVisibleSize() const { return visibleSize; }
    void setVisibleSize(Size size) { visibleSize = size; }

    // Null until the end of the first update.
    Scene* getRunningScene() const { return runningScene; }
    // Starts the first scene, or replaces the running one, at the end of this frame's update. The old scene is
    // destroyed before the new one enters.
    void replaceScene(Scene* scene);
    bool isChangingScene() const { return nextScene || fadeCurtain; }
    // Takes down the running scene at once, for the end of the process.
    void end();

    // Posted work, actions, schedules, then the scene swap.
    void update(float dt);
    void draw(Renderer& renderer);

private:
    friend class Node;
    friend void replaceSceneWithFade(Scene* scene, float seconds, Color3B color);

    void stepActions(float dt);
    void swapScenes();
    void closeRunningScene();
    void dropCurtain();
    void settle();

    Scheduler scheduler;
    EventDispatcher eventDispatcher;
    std::vector<WeakRef<Node>> animatedNodes;
    Size visibleSize{960, 640};
    RefPtr<Scene> runningScene;
    RefPtr<Scene> nextScene;
    // While a fade runs, it lies over whichever scene is running, and a new scene does not settle.
    RefPtr<Node> fadeCurtain;
};

}  // namespace engine
