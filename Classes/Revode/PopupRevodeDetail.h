#pragma once

#include "Classes/KivraFramework/PopupBase.h"

// How the shop is doing: the day, the star level and its price bonus, and the hearts on the way to each star.
class PopupRevodeDetail : public PopupBase {
public:
    static PopupRevodeDetail* show() { return showOnTop(engine::make<PopupRevodeDetail>()); }
    bool init() override;

private:
    void showStars();
    void showProgress();
    void onBtnClicked(engine::Ref* sender);
};
