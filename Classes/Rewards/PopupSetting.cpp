/*
 * Lets the player change sound and language, and applies each change at once through the audio and
 * localization singletons. init() copies their present state into the controls; taps then arrive
 * in onButtonTapped() and onCheckBoxClick(), which choose the action by the control's name in the
 * layout. The audio settings are saved when the popup leaves the stage.
 */
#include "Classes/Rewards/PopupSetting.h"

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/privacy/ZRPrivacyManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/Localization.h"
#include "Engine/render/TextureCache.h"
#include "Engine/ui/Slider.h"

using namespace engine;
using kivraFramework::Localization;

namespace {

constexpr int kZOrder = 300;
// The slider counts from 0 to 100, the audio volume from 0 to 1.
constexpr int kFullVolume = 100;
constexpr float kAdPercent = 50;
constexpr const char* kEnglishBox = "english";
constexpr const char* kChineseBox = "Chinese";

}  // namespace

void PopupSetting::showInNode(Node* parent, DismissCallback callback) {
    PopupSetting* popup = create();
    if (!popup) return;
    popup->setDismissCallback(std::move(callback));
    parent->addChild(popup, kZOrder);
}

bool PopupSetting::init() {
    if (!initWithCSBFile("csb/setting.csb") || !rootNode) return false;

    setClickForBtns(rootNode);
    setClickForCheckBoxs(rootNode);
    updateUI();
    return true;
}

void PopupSetting::updateUI() {
    BVAudioUtil* audio = BVAudioUtil::getInstance();
    view<ui::CheckBox>("btn_music")->setSelected(!audio->getBgMusicState());
    view<ui::CheckBox>("btn_effect")->setSelected(!audio->getEffectState());

    auto* slider = view<ui::Slider>("volume");
    slider->setMaxPercent(kFullVolume);
    // The cast drops the fraction: a volume of 0.755 puts the slider at 75.
    slider->setPercent(static_cast<int>(audio->getBgVolume() * kFullVolume));
    slider->addEventListener([audio, slider](Ref*, ui::Slider::EventType) {
        // Without the cast this would be an integer division, and 75 / 100 would give 0.
        audio->chooseVolume(static_cast<float>(slider->getPercent()) / kFullVolume);
    });

    showLanguage();
    view("Panel_privacy")->setVisible(ZRPrivacyManager::getInstance()->canPriacyPolicy());
}

// Makes the two boxes act as a pair with exactly one selected. A language other than Chinese shows
// as English.
void PopupSetting::showLanguage() {
    const bool chinese = Localization::getInstance()->isLanguageCode_ZH();
    view<ui::CheckBox>(kEnglishBox)->setSelected(!chinese);
    view<ui::CheckBox>(kChineseBox)->setSelected(chinese);
}

void PopupSetting::onEnter() {
    PopupBase::onEnter();
    playThen("in", [this] { play("standby", true); });
    playButtonSound();
}

void PopupSetting::onExit() {
    // One save covers the changes made while the popup was open, whichever way it is removed.
    BVAudioUtil::getInstance()->saveAudioConfig();
    PopupBase::onExit();
}

void PopupSetting::onButtonTapped(Node* button) {
    const std::string& name = button->getName();
    ZRPrivacyManager* privacy = ZRPrivacyManager::getInstance();
    if (name == "btn_close") {
        close();
        // The button stays on the screen while the popup plays out, and must not be tapped again
        // in that time.
        static_cast<ui::Widget*>(button)->setEnabled(false);
        BVAdsManager::getInstance()->showFullAdsWithProbability(kAdPercent);
    } else if (name == "btn_rateus") {
        BVSystemFunction().rateUs();
        playButtonSound();
    } else if (name == "btn_visitus") {
        BVSystemFunction().showOfficalWebsite();
        playButtonSound();
    } else if (name == "user_protocol") {
        privacy->showUserProtocolDetail();
    } else if (name == "privacy_policy") {
        privacy->showPrivacyDetail();
    } else if (name == "kids_user_protocol") {
        privacy->showKidsUserProtocolDetail();
    } else if (name == "kids_privacy_policy") {
        privacy->showKidsPrivacyDetail();
    }
}

void PopupSetting::onCheckBoxClick(Ref* sender, CheckBoxEventType type) {
    auto* box = static_cast<ui::CheckBox*>(sender);
    const std::string& name = box->getName();
    // The type tells the state after the tap: a box that has just been selected turns its sound
    // off.
    const bool off = type == CheckBoxEventType::Selected;
    BVAudioUtil* audio = BVAudioUtil::getInstance();
    if (name == "btn_music") {
        off ? audio->closeBgMusic() : audio->openBgMusic();
    } else if (name == "btn_effect") {
        off ? audio->closeAllEffect() : audio->openAllEffect();
    } else if (name == kEnglishBox || name == kChineseBox) {
        // The popup closes after this choice, so the box takes no second tap while it plays out.
        box->setTouchEnabled(false);
        // Tapping the language already in use also comes here, and closes the popup too.
        changeLanguage(name == kChineseBox ? "zh" : "en");
        close();
    }
}

// What is on the screen stays as it is: only what is built from now on is in the new language.
void PopupSetting::changeLanguage(const std::string& code) {
    Localization::getInstance()->setLanguage(code);
    // Images loaded from now on are read again, rather than taken from the cache filled under the
    // old language.
    TextureCache::getInstance()->removeAllTextures();
    // The tap changed just one box, and may even have cleared the current language's. This sets
    // both from the language now in force, so it has to follow setLanguage().
    showLanguage();
}

void PopupSetting::close() {
    playOutAndRemove();
    playButtonSound();
}
