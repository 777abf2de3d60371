#pragma once

#include <jni.h>

#include <map>
#include <string>

// Texts cross the bridge as UTF-8 bytes, decoded by Java itself: JNI's own "modified UTF-8" mangles emoji and aborts
// the VM on a stray byte. What is not valid UTF-8 arrives as U+FFFD.

using TextMap = std::map<std::string, std::string>;

// A path crosses as a Java text that Java's own file calls turn back into the very bytes that name the file, which need
// not be UTF-8: its encoding for file names follows the locale's character set. So both sides name the same file under
// any locale.
struct FilePath {
    std::string bytes;
};

// Each gives a local reference, or null after logging if Java threw.
jstring toJavaString(JNIEnv* env, const std::string& text);
jobject toJavaHashMap(JNIEnv* env, const TextMap& map);
jbyteArray toJavaBytes(JNIEnv* env, const std::string& bytes);
jstring toJavaPath(JNIEnv* env, const std::string& path);

// Empty for null.
std::string fromJavaString(JNIEnv* env, jstring text);
std::string fromJavaBytes(JNIEnv* env, jbyteArray bytes);
std::string fromJavaPath(JNIEnv* env, jstring path);

// Frees every local reference made during its life. The game thread never returns to Java, so nothing else would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { closeKeeping(nullptr); }

    // Ends the frame early and hands one reference on to the frame outside.
    jobject closeKeeping(jobject result);

private:
    JNIEnv* env;
    bool open;
};
