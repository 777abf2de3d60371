#pragma once

#include <functional>

// The host's consent dialog and its four policy pages.
class ZRPrivacyManager {
public:
    static ZRPrivacyManager* getInstance();

    // True if the host showed the dialog. The callback runs once, on a Java thread; an empty one keeps the last.
    bool showLoginPrivacyDialog(const std::function<void()>& onAccept = {});

    void showPrivacyDetail();
    void showUserProtocolDetail();
    void showKidsPrivacyDetail();
    void showKidsUserProtocolDetail();

    bool canPriacyPolicy() const { return true; }
};
