/*
 * Binds the Java analytics object when its class calls nativeInit, and forwards events to it
 * through JavaPeer. Both forms of sendEvent reach a Java method of that name, told apart by the
 * type of the third argument.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/AnalyticsJNI.h"

#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaEnvHelper.h"
#include "Engine/core/Immortal.h"

namespace {

// Methods are stored by name plus signature, so the two sendEvent entries do not overwrite each
// other. getDebugMode has no message: if it is missing, bind returns false without logging, and
// being last it costs no other method.
constexpr JavaMethod kMethods[] = {
    {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     "JNI get Java method sendEvent(String, String) Failed!"},
    {"sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/util/HashMap;)V",
     "JNI get Java method sendEvent(String, HashMap) Failed!"},
    {"setDebugMode", "(Z)V", "JNI get Java method setDubugMode Failed!"},
    {"endSession", "()V", "JNI get Java method endSession Failed!"},
    {"getDebugMode", "()Z", ""},
};

constexpr JavaService kService{.methods = kMethods,
                               .noClass = "initial JNI Analytics class Failed!",
                               .noObject = "Cache JNI Analytics jobject Java Failed!"};

}  // namespace

AnalyticsJNI* AnalyticsJNI::getInstance() { return &engine::immortal<AnalyticsJNI>(); }

bool AnalyticsJNI::init(JNIEnv* env, jobject object) {
    logFromJni("AnalyticsJNI::init");
    return java.bind(env, object, kService);
}

void AnalyticsJNI::sendEvent(const std::string& name, const std::string& value) {
    // Spares the log line; the call below does nothing by itself when no object is bound.
    if (!java.isBound()) return;
    logFromJni("AnalyticsJNI::sendEvent(std::string eventName, std::string value)");
    // The third string is there to fit the three-string signature. With two arguments no entry
    // would match and the event would be dropped.
    java.call("sendEvent", name, value, std::string());
}

void AnalyticsJNI::sendEvent(const std::string& name, const std::string& value, const TextMap& parameters) {
    logFromJni("AnalyticsJNI::sendEvent(std::string eventName, std::string value)2");
    java.call("sendEvent", name, value, parameters);
}

// The Java VM finds this function by its name, which spells out package, class and method, so it
// has to change together with the Java side.
extern "C" JNIEXPORT jboolean JNICALL Java_com_zarnic_library_analyticssdk_BVAnalytics_nativeInit(JNIEnv* env,
                                                                                                  jobject self) {
    return AnalyticsJNI::getInstance()->init(env, self);
}
