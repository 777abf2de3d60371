#pragma once

#include "Classes/KivraFramework/PopupBase.h"

// A message with an OK button. The callback hears only CLOSED.
class PopupMessage : public PopupBase {
public:
    static void show(const std::string& text, const EventCallback& callback = {});
    bool init(const std::string& text, const EventCallback& callback);

private:
    using PopupBase::init;

    void onBtnClicked(engine::Ref* sender);
};
