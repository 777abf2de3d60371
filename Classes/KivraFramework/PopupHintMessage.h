#pragma once

#include "Classes/KivraFramework/PopupBase.h"

// A tip that any touch closes.
class PopupHintMessage : public PopupBase {
public:
    static void show(const std::string& text);
    bool init(const std::string& text);

    bool autoCloseByTouch() override { return true; }

private:
    using PopupBase::init;
};
