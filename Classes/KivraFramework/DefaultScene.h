#pragma once

#include "Engine/scene/Scene.h"

namespace engine {
class Sprite;
}

// The splash: the logo fades in on white, and then the delegate is called.
class DefaultScene : public engine::Layer {
public:
    using Delegate = std::function<void()>;

    static engine::Scene* sceneWithDelegate(Delegate callback);
    static DefaultScene* createWithDelegate(Delegate callback);

    DefaultScene();
    ~DefaultScene() override;
    bool initWithDelegate(Delegate callback);

    virtual void setDelegate(Delegate callback) { delegate = std::move(callback); }
    Delegate getDelegate() const { return delegate; }

private:
    Delegate delegate;
    engine::Sprite* logo = nullptr;
};
