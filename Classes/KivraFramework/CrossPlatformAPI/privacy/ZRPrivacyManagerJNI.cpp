/*
 * Binds the Java privacy object and takes its accept event. Java calls nativeInit to hand over its
 * object, which the show methods in the header then reach through the JavaPeer. On accept Java
 * calls onAcceptPrivacy, and the stored callback runs on that same thread.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/privacy/ZRPrivacyManagerJNI.h"

#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaEnvHelper.h"
#include "Engine/core/Immortal.h"

namespace {

// The names must match those the header passes to java.call, and the signatures its return types:
// "()Z" takes nothing and returns a boolean, hence call<bool>.
constexpr JavaMethod kMethods[] = {
    {"showLoginPrivacyDialog", "()Z", "JNI get Java method _methodShowLoginPrivacyDialog Failed!"},
    {"showPrivacyDetail", "()V", "JNI get Java method _methodShowPrivacyDetail Failed!"},
    {"showUserProtocolDetail", "()V", "JNI get Java method _methodShowUserProtocolDetail Failed!"},
    {"showKidsPrivacyDetail", "()V", "JNI get Java method _methodShowKidsPrivacyDetail Failed!"},
    {"showKidsUserProtocolDetail", "()V", "JNI get Java method _methodShowKidsUserProtocolDetail Failed!"},
};

}  // namespace

ZRPrivacyManagerJNI* ZRPrivacyManagerJNI::getInstance() { return &engine::immortal<ZRPrivacyManagerJNI>(); }

bool ZRPrivacyManagerJNI::init(JNIEnv* env, jobject object) {
    logFromJni("ZRPrivacyManagerJNI::init");
    return java.bind(env, object, {.methods = kMethods});
}

void ZRPrivacyManagerJNI::onAcceptPrivacy() {
    // Taking the callback out while reading it makes it run once: a second accept finds null and
    // does nothing.
    if (const auto callback = acceptCallback.exchange(nullptr)) callback();
}

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_zarnic_privacy_ZRPrivacyManager_nativeInit(JNIEnv* env, jobject self) {
    return ZRPrivacyManagerJNI::getInstance()->init(env, self);
}

JNIEXPORT void JNICALL Java_com_zarnic_privacy_ZRPrivacyManager_onAcceptPrivacy(JNIEnv*, jobject) {
    ZRPrivacyManagerJNI::getInstance()->onAcceptPrivacy();
}

}  // extern "C"
