#pragma once

#include <map>

#include "Engine/scene/Node.h"

namespace engine {

class Armature;

// How a display stands on its bone. Angles are in radians.
struct BaseData {
    float x = 0;
    float y = 0;
    int zOrder = 0;
    float skewX = 0;
    float skewY = 0;
    float scaleX = 1;
    float scaleY = 1;
    float tweenRotate = 0;
    bool isUseColorInfo = false;
    int a = 255, r = 255, g = 255, b = 255;
};

// A place on an armature. It owns numbered displays and shows one of them, as its child, or none.
class Bone : public Node {
public:
    static constexpr int kNoDisplay = -1;

    // Takes the place of any display of that index, also on the screen.
    void addDisplay(Node* display, int index);
    // Without `force`, asking for the current index does nothing.
    void changeDisplayWithIndex(int index, bool force = true);

    int getCurrentDisplayIndex() const { return displayIndex; }
    // Null while it shows nothing.
    Node* getDisplayRenderNode() const { return shown; }

    // Null for a bone that is on no armature.
    Armature* getArmature() const;

private:
    std::map<int, RefPtr<Node>> displays;
    int displayIndex = kNoDisplay;
    RefPtr<Node> shown;
};

}  // namespace engine
