#pragma once

#include "Classes/KivraFramework/StudioLayer.h"

// A question that closes only through its buttons. OK answers true; cancelling gives no answer at all.
class ZRAlertView : public StudioLayer {
public:
    using Callback = std::function<void(bool)>;

    // An empty title keeps the layout's own.
    static ZRAlertView* show(const std::string& message, const std::string& title, bool twoButtons, Callback callback);
    // The two usual forms, with a text of the strings table: a message, and a question under "Are you sure?".
    static void tell(int textId);
    static void ask(int textId, std::function<void()> onYes);
    static ZRAlertView* create(const std::string& message, const std::string& title, bool twoButtons,
                               Callback callback);
    bool init(const std::string& message, const std::string& title, bool twoButtons, Callback callback);

    void onEnterTransitionDidFinish() override;
    void onButtonTapped(engine::Node* button) override;
    void close();

private:
    using StudioLayer::init;

    Callback callback;
};
