/*
 * Declares the analytics bridge, whose calls do nothing, and whose getDebugMode gives false, until
 * init has bound a host object.
 */
#pragma once

#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaPeer.h"

// The bridge to com.zarnic.library.analyticssdk.BVAnalytics.
class AnalyticsJNI {
public:
    static AnalyticsJNI* getInstance();

    bool init(JNIEnv* env, jobject object);

    void sendEvent(const std::string& name, const std::string& value);
    void sendEvent(const std::string& name, const std::string& value, const TextMap& parameters);
    // The host has no method for this.
    void sendAdjustEvent(const std::string&) {}

    void setDebugMode(bool debug) { java.call("setDebugMode", debug); }
    bool getDebugMode() { return java.call<bool>("getDebugMode"); }
    void endSession() { java.call("endSession"); }

private:
    // Shared by all the calls above; a later init swaps the object without disturbing a call in
    // progress.
    JavaPeer java;
};
