/*
 * Shows the finished cake with the customer's words, stamps the wanted things one after another,
 * and then closes. The photo and the satisfaction grade come from AppraiseController, while the
 * marks come from needsMet, in the order of the card's entries. init schedules the stamps and the
 * closing together, so their delays have to fit each other.
 */
#include "Classes/Revode/Orders/PopupAppraise.h"

#include "Classes/Revode/AppraiseController.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/Sprite.h"

using namespace engine;

namespace {

// Under the loading curtain and the other popups.
constexpr int kZOrder = kTopZOrder - 10;
constexpr float kOpenSeconds = 4.5f;
constexpr Vec2 kPhotoLift{0, 60};
constexpr float kIconScale = 0.5f;
constexpr float kSecondsPerStamp = 0.5f;
constexpr int kStampedZ = 10;

}  // namespace

PopupAppraise* PopupAppraise::show(NPCData* npc, const std::vector<int>& needsMet) {
    return showOnTop(make<PopupAppraise>(npc, needsMet), kZOrder);
}

bool PopupAppraise::init(NPCData* npc, const std::vector<int>& needsMet) {
    if (!initWithCustomer(npc)) return false;
    // Must precede buildUI, which reads needs to choose the marks.
    needs = needsMet;
    play("complete_in");
    buildUI();
    scheduleOnce([this] { autoSelfClose(); }, kOpenSeconds, "ClosePopup");
    return true;
}

void PopupAppraise::buildUI() {
    showPhoto();
    say(AppraiseController::getInstance()->getSatisfacion());
    for (std::size_t entry = 0; entry < countEntries(); ++entry) addStampedIcon(entry);
}

void PopupAppraise::showPhoto() {
    Texture2D* picture = AppraiseController::getInstance()->getCakeTexture();
    // With no picture the stand stays empty and the rest of the card is still built.
    if (!picture) return;
    Node* stand = view("Sprite_19");
    Sprite* photo = Sprite::createWithTexture(picture);
    photo->setFlippedY(true);
    photo->setPosition(stand->getContentSize().middle() + kPhotoLift);
    stand->addChild(photo);
}

void PopupAppraise::addStampedIcon(std::size_t entry) {
    Node* icon = addIcon(entry, kIconScale);
    if (!icon) return;
    ActionTimeline* motion = CSUtil::createActionTimeLine(icon);
    motion->play("default");

    // With needs {1, 0} and three entries, the first gets "verify" and the other two get "x".
    const bool met = entry < needs.size() && needs[entry] != 0;
    icon->findByName("verify")->setVisible(met);
    icon->findByName("x")->setVisible(!met);

    const auto stamp = [icon, motion] {
        // Raised just before it moves, so that the stamped icon is drawn over its neighbours.
        icon->setLocalZOrder(kStampedZ);
        motion->play("verify");
    };
    // Entry 0 is stamped after 0.5 s and entry 2 after 1.5 s. Entry 8 would fall at 4.5 s, the
    // moment the card closes. The entry number in the key keeps the stamps apart.
    scheduleOnce(stamp, (entry + 1) * kSecondsPerStamp, "NeedSc_" + std::to_string(entry));
}

void PopupAppraise::dismiss() { dismissWith("complete_out"); }

void PopupAppraise::onButtonClicked(Ref* sender) {
    if (auto* widget = dynamic_cast<ui::Widget*>(sender)) widget->setTouchEnabled(false);
    play("click_in");
}
