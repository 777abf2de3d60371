/*
 * Passes each privacy call on to the ZRPrivacyManagerJNI singleton, so that game code needs no JNI
 * header.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/privacy/ZRPrivacyManager.h"

#include "Classes/KivraFramework/CrossPlatformAPI/privacy/ZRPrivacyManagerJNI.h"
#include "Engine/core/Immortal.h"

ZRPrivacyManager* ZRPrivacyManager::getInstance() { return &engine::immortal<ZRPrivacyManager>(); }

bool ZRPrivacyManager::showLoginPrivacyDialog(const std::function<void()>& onAccept) {
    // Stored before the dialog is shown, since the answer comes on a Java thread and may arrive
    // before the show call returns. If the dialog is not shown, the callback stays stored for the
    // next time.
    if (onAccept) ZRPrivacyManagerJNI::getInstance()->setOnAcceptCallback(onAccept);
    return ZRPrivacyManagerJNI::getInstance()->showLoginPrivacyDialog();
}

void ZRPrivacyManager::showPrivacyDetail() { ZRPrivacyManagerJNI::getInstance()->showPrivacyDetail(); }

void ZRPrivacyManager::showUserProtocolDetail() { ZRPrivacyManagerJNI::getInstance()->showUserProtocolDetail(); }

void ZRPrivacyManager::showKidsPrivacyDetail() { ZRPrivacyManagerJNI::getInstance()->showKidsPrivacyDetail(); }

void ZRPrivacyManager::showKidsUserProtocolDetail() {
    ZRPrivacyManagerJNI::getInstance()->showKidsUserProtocolDetail();
}
