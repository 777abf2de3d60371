#pragma once

#include "Engine/scene/Layer.h"

namespace engine {

// The root of all that is on screen at one time.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }

    // A scene that holds `content`, if that is not null.
    static Scene* createWith(Node* content) {
        Scene* scene = create();
        scene->addChild(content);
        return scene;
    }
};

}  // namespace engine
