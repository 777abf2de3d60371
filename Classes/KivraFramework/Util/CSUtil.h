#pragma once

#include <string>
#include <type_traits>

#include "Engine/ui/Widget.h"

namespace engine {
class ActionTimeline;
class Armature;
class Bone;
class Sprite;
}  // namespace engine

// Helpers for layouts that are used outside a StudioLayer, and for the pictures on an armature's bones.
class CSUtil {
public:
    using TouchCallback = engine::ui::Widget::TouchCallback;

    // Null if the file gives no node.
    static engine::Node* createNode(const std::string& file);
    // The same, laid out at the size of the screen.
    static engine::Node* createScreenNode(const std::string& file);
    // Runs the timeline of the layout that `node` was made from. Null if that has none.
    static engine::ActionTimeline* createActionTimeLine(engine::Node* node);

    // Reaches the outermost buttons below `node`: neither `node` itself nor a button inside a button.
    static void setClickForBtns(engine::Node* node, const TouchCallback& callback);
    // Reaches every widget of the tree, `node` included.
    static void setClickForWidgets(engine::Node* node, const TouchCallback& callback);

    // The first node of that name, or null if it is not a T, which is a pointer type. A widget gets the callback.
    template <class T = engine::Node*>
    static T findViewByName(engine::Node* root, const std::string& name, const TouchCallback& callback = {}) {
        const T found = root ? root->find<std::remove_pointer_t<T>>(name) : nullptr;
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(found); widget && callback)
            widget->addTouchEventListener(callback);
        return found;
    }

    // Shows the hidden sprite `slot` below `root` with the picture, and names it `name`: a layout leaves to the tables
    // which picture of a set stands in such a place. What is placed under it in shares follows the picture's size.
    // Null if there is no such sprite or picture.
    static engine::Sprite* fillSlot(engine::Node* root, const std::string& slot, const std::string& file,
                                    const std::string& name);

    // A bone that does not exist is left alone; one whose new picture does not exist is hidden.
    static void changeBoneSkin(engine::Armature* armature, const std::string& boneName, const std::string& imageFile);
    static void changeBoneSkin(engine::Armature* armature, const std::string& boneName, engine::Sprite* sprite);
    static void hideBone(engine::Armature* armature, const std::string& boneName);
    static void showBone(engine::Armature* armature, const std::string& boneName);
    static void setBoneOpacity(engine::Armature* armature, const std::string& boneName, int opacity);
    static bool isTouchInBone(engine::Bone*, engine::Vec2) { return false; }
};
