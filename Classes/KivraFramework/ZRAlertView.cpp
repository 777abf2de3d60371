#include "Classes/KivraFramework/ZRAlertView.h"

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

const char* const kSound = "sounds/ui/button2.mp3";

}  // namespace

ZRAlertView* ZRAlertView::show(const std::string& message, const std::string& title, bool twoButtons,
                               Callback callback) {
    return showOnTop(create(message, title, twoButtons, std::move(callback)));
}

ZRAlertView* ZRAlertView::create(const std::string& message, const std::string& title, bool twoButtons,
                                 Callback callback) {
    return make<ZRAlertView>(message, title, twoButtons, std::move(callback));
}

bool ZRAlertView::init(const std::string& message, const std::string& title, bool twoButtons, Callback onAnswer) {
    if (!initWithCSBFile("public_popup.csb") || !rootNode) return false;

    callback = std::move(onAnswer);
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
    playSound(kSound);
}

void ZRAlertView::onButtonTapped(Node* button) {
    const bool confirmed = button->getName() == "btn_ok";
    if (closing || (!confirmed && button->getName() != "btn_cancel")) return;

    playSound(kSound);
    close();
    if (confirmed) fire(callback, true);
}

void ZRAlertView::close() {
    closing = true;
    playThen("out", [this] { removeFromParent(); });
}
