#include "Classes/KivraFramework/CrossPlatformAPI/ads/BVAdsManagerJNI.h"

// The host's three ad classes have the same seven natives. Like every other bridge's, they are exported under the
// names that the JVM looks up on a class's first call, rather than registered from JNI_OnLoad: that would have to find
// each class there, and so know which of them a host has. The names differ only in the class, and only a macro can
// paste a name together.
#define EXPORT_AD_NATIVES(javaClass)                                                                            \
    JNIEXPORT jboolean JNICALL Java_##javaClass##_navtiveInit(JNIEnv* env, jobject self) {                      \
        return BVAdsManagerJNI::getInstance()->init(env, self);                                                 \
    }                                                                                                           \
    JNIEXPORT void JNICALL Java_##javaClass##_onAdsLoaded(JNIEnv*, jobject, jint kind) {                        \
        BVAdsManagerJNI::getInstance()->onAdsLoaded(kind);                                                      \
    }                                                                                                           \
    JNIEXPORT void JNICALL Java_##javaClass##_onAdsClicked(JNIEnv*, jobject, jint kind) {                       \
        BVAdsManagerJNI::getInstance()->onAdsClicked(kind);                                                     \
    }                                                                                                           \
    JNIEXPORT void JNICALL Java_##javaClass##_onAdsFailed(JNIEnv* env, jobject, jint kind, jstring message) {   \
        BVAdsManagerJNI::getInstance()->onAdsLoadFailed(kind, fromJavaString(env, message));                    \
    }                                                                                                           \
    JNIEXPORT void JNICALL Java_##javaClass##_onAdsExpanded(JNIEnv*, jobject, jint kind) {                      \
        BVAdsManagerJNI::getInstance()->onAdsExpanded(kind);                                                    \
    }                                                                                                           \
    JNIEXPORT void JNICALL Java_##javaClass##_onAdsCollapsed(JNIEnv*, jobject, jint kind) {                     \
        BVAdsManagerJNI::getInstance()->onAdsCollapsed(kind);                                                   \
    }                                                                                                           \
    JNIEXPORT void JNICALL Java_##javaClass##_onAdsRewarded(JNIEnv* env, jobject, jstring name, jint amount,    \
                                                            jboolean skipped) {                                 \
        BVAdsManagerJNI::getInstance()->onAdsRewarded(fromJavaString(env, name), amount, skipped != JNI_FALSE); \
    }

extern "C" {

EXPORT_AD_NATIVES(com_zarnic_ads_AdsManager)
EXPORT_AD_NATIVES(com_zarnic_ads_store_ZRAdsManager)
EXPORT_AD_NATIVES(com_zarnic_ads_partner_ZRAdsManager)

JNIEXPORT void JNICALL Java_com_zarnic_ads_partner_ZRAdsManager_onExitCallback(JNIEnv*, jobject, jboolean confirmed) {
    BVAdsManagerJNI::getInstance()->onExitCallback(confirmed == JNI_TRUE);
}

}  // extern "C"
