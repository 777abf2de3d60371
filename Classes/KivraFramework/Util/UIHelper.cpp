/*
 * Builds a toast from a layout, fills in its picture and amount, and plays it once over a parent
 * node. Both public calls go through showToast() and differ in the icon they pick and in whether
 * the caller hears of the end.
 */
#include "Classes/KivraFramework/Util/UIHelper.h"

#include "Classes/KivraFramework/Screen.h"
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/ui/TextAtlas.h"

using namespace engine;

namespace {

// The layout has a sprite for each size of picture; `iconName` says which to use.
bool showToast(Node* parent, std::string_view iconName, const std::string& imageFile, std::int64_t amount,
               std::function<void()> onGone) {
    // Without a parent, such as when no scene is running, the layout is not even loaded. The early
    // return also means that `onGone` is dropped uncalled.
    Node* toast = parent ? CSUtil::createNode("csb/get_hint.csb") : nullptr;
    if (!toast) return false;

    for (const char* name : {"icon", "currency_icon"}) toast->findByName(name)->setVisible(name == iconName);
    // `iconName` must be one of the two names above, or both icons stay hidden.
    toast->find<Sprite>(iconName)->setTexture(imageFile);
    toast->find<ui::TextAtlas>("price")->setString((amount > 0 ? "/" : ".") + std::to_string(amount));
    toast->setPosition(kivraFramework::SCREEN_SIZE.middle());
    parent->addChild(toast, kTopZOrder);
    CSUtil::createActionTimeLine(toast)->playThen("in", [toast, onGone = std::move(onGone)] {
        // The callback runs while the toast is still attached. Removal comes last, since it may
        // release the toast along with the animation that owns this function.
        fire(onGone);
        toast->removeFromParent();
    });
    return true;
}

}  // namespace

void UIHelper::showGetHint(const std::string& imageFile, int count) {
    showToast(Director::getInstance()->getRunningScene(), "icon", imageFile, count, {});
}

bool UIHelper::showCurrencyHint(Node* parent, const std::string& imageFile, std::int64_t amount,
                                std::function<void()> onGone) {
    return showToast(parent, "currency_icon", imageFile, amount, std::move(onGone));
}
