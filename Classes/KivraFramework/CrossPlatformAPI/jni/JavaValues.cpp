/*
 * Converts text, paths, bytes and string maps between C++ and Java. Strings cross as byte arrays
 * with a named encoding, UTF-8 for text and the file name encoding for paths. The conversions to
 * and from strings and maps work inside a LocalFrame, so that at most the finished object is left
 * for the caller. Failures are logged and cleared, and give null or empty text.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaValues.h"

#include <utility>

#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaEnvHelper.h"

namespace {

// A frame guarantees room for at least this many references, so work that grows with its input
// needs further frames.
constexpr jint kReferencesPerFrame = 16;

// Going through c_str() cuts at the first zero byte: "ab", a zero byte and "cd" become "ab". Only
// map keys and values are cut; other strings keep their full size.
std::string upToZeroByte(const std::string& text) { return text.c_str(); }

// The character set in which Java's own file calls name files. It follows the locale's, and a path need not be text.
jstring fileNameEncoding(JNIEnv* env) {
    const jclass system = env->FindClass("java/lang/System");
    const jmethodID getProperty =
        env->GetStaticMethodID(system, "getProperty", "(Ljava/lang/String;)Ljava/lang/String;");
    const auto name =
        static_cast<jstring>(env->CallStaticObjectMethod(system, getProperty, env->NewStringUTF("sun.jnu.encoding")));
    // The exception is cleared before NewStringUTF runs, and a property that is not set falls back
    // to UTF-8 too.
    return clearJavaException(env, "fileNameEncoding") || !name ? env->NewStringUTF("UTF-8") : name;
}

// NewStringUTF would not do for the text itself: it expects modified UTF-8, which encodes zero
// bytes and characters beyond U+FFFF differently.
jstring toJavaStringIn(JNIEnv* env, const std::string& bytes, const char* what, jstring (*encoding)(JNIEnv*)) {
    LocalFrame frame(env);
    const jbyteArray array = toJavaBytes(env, bytes);
    if (!array) return nullptr;

    const jclass type = env->FindClass("java/lang/String");
    const jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    const jobject string = env->NewObject(type, constructor, array, encoding(env));
    // An encoding that Java does not know makes the constructor throw, which ends as null here.
    // Otherwise closeKeeping carries the string out of the frame that would free it.
    return clearJavaException(env, what) ? nullptr : static_cast<jstring>(frame.closeKeeping(string));
}

// Asks Java for the bytes in the given encoding, the reverse of toJavaStringIn. The result is a
// C++ copy, so no reference has to leave the frame.
std::string fromJavaStringIn(JNIEnv* env, jstring text, const char* what, jstring (*encoding)(JNIEnv*)) {
    if (!text) return "";
    const LocalFrame frame(env);
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, encoding(env)));
    // Has to precede fromJavaBytes, which makes JNI calls of its own.
    if (clearJavaException(env, what)) return "";
    return fromJavaBytes(env, bytes);
}

jstring utf8(JNIEnv* env) { return env->NewStringUTF("UTF-8"); }

}  // namespace

// If the push fails, open is false and the error is cleared, so work goes on in the surrounding
// frame.
LocalFrame::LocalFrame(JNIEnv* env) : env(env), open(env->PushLocalFrame(kReferencesPerFrame) == JNI_OK) {
    clearJavaException(env, "PushLocalFrame");
}

jobject LocalFrame::closeKeeping(jobject result) {
    // Popping frees every reference in the frame and returns a new one to the same object, valid
    // outside it; the old handle must not be used again. The exchange keeps a second call from
    // popping another frame.
    return std::exchange(open, false) ? env->PopLocalFrame(result) : result;
}

jbyteArray toJavaBytes(JNIEnv* env, const std::string& bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    const jbyteArray array = env->NewByteArray(length);
    // Java throws when it has no memory for the array; null tells toJavaStringIn to give up.
    if (clearJavaException(env, "toJavaBytes")) return nullptr;
    env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

jstring toJavaString(JNIEnv* env, const std::string& text) { return toJavaStringIn(env, text, "toJavaString", utf8); }

std::string fromJavaString(JNIEnv* env, jstring text) { return fromJavaStringIn(env, text, "fromJavaString", utf8); }

jstring toJavaPath(JNIEnv* env, const std::string& path) {
    return toJavaStringIn(env, path, "toJavaPath", fileNameEncoding);
}

std::string fromJavaPath(JNIEnv* env, jstring path) {
    return fromJavaStringIn(env, path, "fromJavaPath", fileNameEncoding);
}

std::string fromJavaBytes(JNIEnv* env, jbyteArray bytes) {
    if (!bytes) return "";
    const jsize length = env->GetArrayLength(bytes);
    // Sized by the array, not by a terminator, so zero bytes survive.
    std::string result(length, '\0');
    env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

// All or nothing: an exception at one entry gives null, not a partly filled map.
jobject toJavaHashMap(JNIEnv* env, const TextMap& map) {
    LocalFrame frame(env);
    const jclass type = env->FindClass("java/util/HashMap");
    const jmethodID put = env->GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    const jobject hashMap = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    if (clearJavaException(env, "toJavaHashMap")) return nullptr;

    for (const auto& [key, value] : map) {
        // Each entry leaves two strings and whatever put returns. Without a frame of its own, a
        // map of 100 entries would hold at least 200 references at once.
        const LocalFrame entryFrame(env);
        env->CallObjectMethod(hashMap, put, toJavaString(env, upToZeroByte(key)),
                              toJavaString(env, upToZeroByte(value)));
        if (clearJavaException(env, "toJavaHashMap")) return nullptr;
    }
    return frame.closeKeeping(hashMap);
}
