#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaValues.h"

#include <utility>

#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaEnvHelper.h"

namespace {

constexpr jint kReferencesPerFrame = 16;

std::string upToZeroByte(const std::string& text) { return text.c_str(); }

}  // namespace

LocalFrame::LocalFrame(JNIEnv* env) : env(env), open(env->PushLocalFrame(kReferencesPerFrame) == JNI_OK) {
    clearJavaException(env, "PushLocalFrame");
}

jobject LocalFrame::closeKeeping(jobject result) {
    return std::exchange(open, false) ? env->PopLocalFrame(result) : result;
}

jbyteArray toJavaBytes(JNIEnv* env, const std::string& bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    const jbyteArray array = env->NewByteArray(length);
    if (clearJavaException(env, "toJavaBytes")) return nullptr;
    env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

jstring toJavaString(JNIEnv* env, const std::string& text) {
    LocalFrame frame(env);
    const jbyteArray bytes = toJavaBytes(env, text);
    if (!bytes) return nullptr;

    const jclass type = env->FindClass("java/lang/String");
    const jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    const jobject string = env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8"));
    return clearJavaException(env, "toJavaString") ? nullptr : static_cast<jstring>(frame.closeKeeping(string));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return "";
    const LocalFrame frame(env);
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    if (clearJavaException(env, "fromJavaString")) return "";
    return fromJavaBytes(env, bytes);
}

std::string fromJavaBytes(JNIEnv* env, jbyteArray bytes) {
    if (!bytes) return "";
    const jsize length = env->GetArrayLength(bytes);
    std::string result(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jobject toJavaHashMap(JNIEnv* env, const TextMap& map) {
    LocalFrame frame(env);
    const jclass type = env->FindClass("java/util/HashMap");
    const jmethodID put = env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    const jobject hashMap = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    if (clearJavaException(env, "toJavaHashMap")) return nullptr;

    for (const auto& [key, value] : map) {
        const LocalFrame entryFrame(env);
        env->CallObjectMethod(hashMap, put, toJavaString(env, upToZeroByte(key)),
                              toJavaString(env, upToZeroByte(value)));
        if (clearJavaException(env, "toJavaHashMap")) return nullptr;
    }
    return frame.closeKeeping(hashMap);
}
