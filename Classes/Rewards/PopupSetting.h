#pragma once

#include "Classes/KivraFramework/PopupBase.h"

// Sound, language, and the ways to the store and to the host's policy pages. A sound's check box is selected while
// that sound is off.
class PopupSetting : public PopupBase {
public:
    // It is kept, but never called.
    using DismissCallback = std::function<void(std::string&)>;

    static void showInNode(engine::Node* parent, DismissCallback callback);
    static PopupSetting* create() { return engine::make<PopupSetting>(); }
    bool init() override;

    void setDismissCallback(DismissCallback callback) { dismissCallback = std::move(callback); }

    void onEnter() override;
    void onExit() override;
    bool onBackKeyDown() override { return false; }

private:
    void updateUI();
    void showLanguage();
    void onButtonTapped(engine::Node* button) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;
    void changeLanguage(const std::string& code);
    void close();

    DismissCallback dismissCallback;
};
