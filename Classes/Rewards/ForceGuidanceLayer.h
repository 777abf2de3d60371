#pragma once

#include "Classes/KivraFramework/StudioLayer.h"

// A hint by which a screen explains itself, until the player has once tapped it away. That is remembered by its words,
// so it comes once more in another language.
class ForceGuidanceLayer : public StudioLayer {
public:
    // Does nothing if the hint has been seen.
    static void showInNode(engine::Node* parent, const std::string& text, const std::string& sound);
    static ForceGuidanceLayer* create(const std::string& text, const std::string& sound);
    bool init(const std::string& text, const std::string& sound);

    void onEnter() override;
    void dismiss();

private:
    using StudioLayer::init;

    void updateUI();
    void onWidgetClick(engine::Ref* sender, TouchEventType type);

    std::string hintText;
    std::string soundFile;
};
