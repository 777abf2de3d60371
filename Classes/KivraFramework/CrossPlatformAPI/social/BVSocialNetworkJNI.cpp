/*
 * Carries share requests to the Java SocialNetworkCenter and brings results back. Java first calls
 * nativeInit to bind its object. Results arrive through nativeNetworkResult on a Java thread and
 * go to the callback that BVSocialNetwork holds, not this class.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/social/BVSocialNetworkJNI.h"

#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaEnvHelper.h"
#include "Classes/KivraFramework/CrossPlatformAPI/social/BVSocialNetwork.h"
#include "Engine/core/Immortal.h"

namespace {

constexpr JavaMethod kMethods[] = {
    {"shareWithImage", "(Ljava/lang/String;)V", "JNI get Java method shareWithImage(String) Failed!"},
};

constexpr JavaService kService{.methods = kMethods,
                               .noClass = "initial JNI SocialNetwork class Failed!",
                               .noObject = "Cache JNI jobject Java Failed!"};

}  // namespace

BVSocialNetworkJNI* BVSocialNetworkJNI::getInstance() { return &engine::immortal<BVSocialNetworkJNI>(); }

bool BVSocialNetworkJNI::init(JNIEnv* env, jobject object) { return java.bind(env, object, kService); }

void BVSocialNetworkJNI::onNetworkResult(int result) {
    logFromJni("BVSocialNetworkJNI::onNetworkResult");
    // A copy is called, so the game can set another callback meanwhile. It is not taken out, so it
    // hears later results too.
    if (const auto callback = BVSocialNetwork::getInstance()->getOnSocialNeworkResult()) {
        callback(result);
        logFromJni("BVSocialNetworkJNI::onNetworkResult");
    }
}

extern "C" {

// In a JNI function name "_1" stands for an underscore, so "social_1network" is the Java package
// social_network.
JNIEXPORT jboolean JNICALL Java_com_common_android_social_1network_SocialNetworkCenter_nativeInit(JNIEnv* env,
                                                                                                  jobject self) {
    return BVSocialNetworkJNI::getInstance()->init(env, self);
}

JNIEXPORT void JNICALL Java_com_common_android_social_1network_SocialNetworkCenter_nativeNetworkResult(JNIEnv*, jobject,
                                                                                                       jint result) {
    BVSocialNetworkJNI::getInstance()->onNetworkResult(result);
}

}  // extern "C"
