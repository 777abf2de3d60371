#pragma once

#include "Engine/scene/Director.h"

// An empty running scene with no window behind it, for tests that need time and touches but no pictures.
class Stage {
public:
    static constexpr float kFrameSeconds = 1.f / 60;

    Stage();
    ~Stage();

    engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }
    engine::EventDispatcher& input() const { return *engine::Director::getInstance()->getEventDispatcher(); }

    template <class T>
    T* add(T* node, int zOrder = 0) {
        scene()->addChild(node, zOrder);
        return node;
    }

    void frames(int count = 1);
    void seconds(float time);
    void tap(engine::Vec2 point);
    // One move a frame.
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 10);
};
