#pragma once

#include "Classes/KivraFramework/StudioLayer.h"

enum class PopupEvent { CANCEL, CONFIRM, CLOSED };

// A layout shown over the running scene that closes with its "out" animation. By default a tap outside its panel, the
// node "bg_1", closes it. The back key passes to the layers beneath.
class PopupBase : public StudioLayer {
public:
    using EventCallback = std::function<void(PopupEvent)>;

    bool initWithCSBFile(const std::string& file) override;

    void setOnPopupEventFuction(EventCallback callback) { eventCallback = std::move(callback); }

    // Plays "out", reports CLOSED and removes the popup.
    virtual void dismiss();

    // Whether touches can close it at all; and, if so, whether those on the panel do too.
    virtual bool autoCloseWhileClickBlank() { return true; }
    virtual bool autoCloseByTouch() { return false; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

protected:
    void registerTouchEvent();
    // Dismisses with another animation than "out".
    void dismissWith(std::string_view animation);

    EventCallback eventCallback;
};
