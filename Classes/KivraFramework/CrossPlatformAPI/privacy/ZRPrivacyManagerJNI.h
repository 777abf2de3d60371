/*
 * Holds the peer of the Java object and the accept callback, which the game sets and a Java thread
 * takes out; hence the Guarded wrapper.
 */
#pragma once

#include <functional>

#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaPeer.h"

// The bridge to com.zarnic.privacy.ZRPrivacyManager.
class ZRPrivacyManagerJNI {
public:
    static ZRPrivacyManagerJNI* getInstance();

    bool init(JNIEnv* env, jobject object);

    bool showLoginPrivacyDialog() { return java.call<bool>("showLoginPrivacyDialog"); }
    void showPrivacyDetail() { java.call("showPrivacyDetail"); }
    void showUserProtocolDetail() { java.call("showUserProtocolDetail"); }
    void showKidsPrivacyDetail() { java.call("showKidsPrivacyDetail"); }
    void showKidsUserProtocolDetail() { java.call("showKidsUserProtocolDetail"); }

    // Replaces whatever was stored, so an empty callback would clear it; ZRPrivacyManager holds
    // empty ones back.
    void setOnAcceptCallback(std::function<void()> callback) { acceptCallback.set(std::move(callback)); }
    void onAcceptPrivacy();

private:
    JavaPeer java;
    Guarded<std::function<void()>> acceptCallback;
};
