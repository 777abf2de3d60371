/*
 * Shows a modal message or question and reports a confirmation. tell() and ask() are shorthands
 * for show(), which builds the popup through create() and init() and puts it on top. The opening
 * animation waits until the popup has entered, and a tap on one of the two known buttons closes
 * it. Only the OK button leads to the callback.
 */
#include "Classes/KivraFramework/ZRAlertView.h"

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Engine/scene/Director.h"
#include "Engine/ui/Text.h"

using namespace engine;

ZRAlertView* ZRAlertView::show(const std::string& message, const std::string& title, bool twoButtons,
                               Callback callback) {
    // A finger that already rests on a button beneath must not act while the question is open.
    Director::getInstance()->getEventDispatcher()->cancelAllTouches();
    return showOnTop(create(message, title, twoButtons, std::move(callback)));
}

void ZRAlertView::tell(int textId) { show(localized(textId), "", false, {}); }

void ZRAlertView::ask(int textId, std::function<void()> onYes) {
    constexpr int kAreYouSure = 10700003;
    // The bool can be ignored because the callback is fired with true or not at all. `onYes`
    // itself must not be empty, as calling an empty std::function throws.
    show(localized(textId), localized(kAreYouSure), true, [onYes = std::move(onYes)](bool) { onYes(); });
}

ZRAlertView* ZRAlertView::create(const std::string& message, const std::string& title, bool twoButtons,
                                 Callback callback) {
    return make<ZRAlertView>(message, title, twoButtons, std::move(callback));
}

bool ZRAlertView::init(const std::string& message, const std::string& title, bool twoButtons, Callback onAnswer) {
    if (!initWithCSBFile("public_popup.csb") || !rootNode) return false;

    callback = std::move(onAnswer);
    // Exactly one of the two button containers is visible, so the layout needs both.
    view("container_multi")->setVisible(twoButtons);
    view("container_single")->setVisible(!twoButtons);
    if (!title.empty()) view<ui::Text>("Text_title")->setString(title);
    view<ui::Text>("text_content")->setString(message);
    setClickForBtns(rootNode);
    return true;
}

void ZRAlertView::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    play("in");
    playButtonSound();
}

void ZRAlertView::onButtonTapped(Node* button) {
    const bool confirmed = button->getName() == "btn_ok";
    // Any other button in the layout is ignored here and leaves the popup open.
    if (!confirmed && button->getName() != "btn_cancel") return;

    playButtonSound();
    // Closing starts before the answer is given, so a callback that opens another popup finds this
    // one already on its way out.
    close();
    if (confirmed) fire(callback, true);
}

void ZRAlertView::close() { playOutAndRemove(); }
