/*
 * Hands Java the path of a picture as a FilePath, which keeps the exact bytes of the name, and
 * passes Java's results on.
 */
#pragma once

#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaPeer.h"

// The bridge to com.common.android.social_network.SocialNetworkCenter.
class BVSocialNetworkJNI {
public:
    static BVSocialNetworkJNI* getInstance();

    bool init(JNIEnv* env, jobject object);

    void shareWithImage(const std::string& path) { java.call("shareWithImage", FilePath{path}); }
    void onNetworkResult(int result);

private:
    JavaPeer java;
};
