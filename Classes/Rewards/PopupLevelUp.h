#pragma once

#include "Classes/KivraFramework/PopupBase.h"

// Celebrates a new star level. Once it has come in, a tap anywhere closes it.
class PopupLevelUp : public PopupBase {
public:
    static void showInParent(engine::Node* parent);
    bool init() override;

    bool autoCloseWhileClickBlank() override { return false; }
    bool onTouchBegan(engine::Touch*) override { return !dismissing; }
};
