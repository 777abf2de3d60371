#pragma once

#include "Engine/scene/Scene.h"

namespace engine {
class ActionTimeline;
}

// The curtain between two scenes: it closes over the running one, stands on the next for some seconds, and opens.
// Every third load asks for a full-screen ad.
class ZarnicLoadingLayer : public engine::Layer {
public:
    static void show(engine::Scene* nextScene, float seconds);
    static ZarnicLoadingLayer* create(engine::Scene* nextScene, float seconds);
    bool init(engine::Scene* nextScene, float seconds);

    void onEnter() override;
    void showLoadingAnimation();
    void showLoadingOutAnimation();

private:
    using Layer::init;

    void onLoadingInFinished();
    void onLoadingOutFinished();

    engine::RefPtr<engine::Scene> nextScene;
    float standbySeconds = 0;
    engine::ActionTimeline* timeline = nullptr;
};
