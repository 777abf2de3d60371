/*
 * Puts a hint over a screen and saves a flag under the hint's text when the player taps it away.
 * The flag is looked up in showInNode before anything is built, but not in create, so a direct
 * call to create also gives a hint that was seen before.
 */
#include "Classes/Rewards/ForceGuidanceLayer.h"

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Engine/storage/Settings.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

std::string seenKey(const std::string& text) { return "ForceGuidancePrefix_" + text; }

}  // namespace

void ForceGuidanceLayer::showInNode(Node* parent, const std::string& text, const std::string& sound) {
    if (!Settings::getInstance()->getBool(seenKey(text), false)) parent->addChild(create(text, sound), kTopZOrder);
}

ForceGuidanceLayer* ForceGuidanceLayer::create(const std::string& text, const std::string& sound) {
    return make<ForceGuidanceLayer>(text, sound);
}

bool ForceGuidanceLayer::init(const std::string& text, const std::string& sound) {
    if (!initWithCSBFile("guide_hint.csb")) return false;
    hintText = text;
    soundFile = sound;
    updateUI();
    CSUtil::setClickForWidgets(rootNode, [this](Ref* sender, TouchEventType type) { onWidgetClick(sender, type); });
    return true;
}

void ForceGuidanceLayer::updateUI() {
    if (auto* label = view<ui::Text>("Text_1")) label->setString(hintText);
}

void ForceGuidanceLayer::onEnter() {
    StudioLayer::onEnter();
    play("in");
    playSound(soundFile);
}

void ForceGuidanceLayer::onWidgetClick(Ref* sender, TouchEventType type) {
    // Only a finger lifted on bg counts; other widgets and touch phases do nothing.
    if (type != TouchEventType::Ended || sender != view("bg")) return;
    // Saved on the tap and not on showing, so a hint whose screen closes first comes back next
    // time.
    Settings::getInstance()->setBool(seenKey(hintText), true);
    dismiss();
}

void ForceGuidanceLayer::dismiss() { playOutAndRemove(); }
