#pragma once

#include "Engine/ui/Widget.h"

namespace engine::ui {

// A touch-enabled widget that sinks under the finger, with its children. Only its drawing sinks: its scale and its
// touch area stay, so actions and timelines can scale it meanwhile.
class Pressable : public Widget {
public:
    Pressable();

    void visit(Renderer& renderer, const Mat4& parentToWorld) override;
    void cleanup() override;

protected:
    void onStateChanged() override;

private:
    void sink(float dt);

    // 0 at rest, 1 fully pressed.
    float depth = 0;
};

}  // namespace engine::ui
