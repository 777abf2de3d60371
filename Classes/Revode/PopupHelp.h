#pragma once

#include "Classes/KivraFramework/PopupBase.h"

// The page that explains the game in pictures. Any touch closes it.
class PopupHelp : public PopupBase {
public:
    static PopupHelp* show() { return showOnTop(engine::make<PopupHelp>()); }
    bool init() override;

    bool autoCloseByTouch() override { return true; }
};
