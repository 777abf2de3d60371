#pragma once

#include <jni.h>

#include <atomic>
#include <string_view>

// Keeps the Java VM, for every bridge and any thread.
class JavaEnvHelper {
public:
    static JavaEnvHelper* getInstance();

    void init(JNIEnv* env);

    // Attaches the calling thread if need be, for good. Null while no VM is known.
    JNIEnv* getJNIEnv();

    // Trades a local reference for a global one.
    jobject makeGlobalRef(JNIEnv* env, jobject object);
    jobject makeGlobalRef(jobject object) { return makeGlobalRef(getJNIEnv(), object); }
    void deleteGlobalRef(JNIEnv* env, jobject object);
    void deleteGlobalRef(jobject object) { deleteGlobalRef(getJNIEnv(), object); }

    // A global reference to a new object on which no constructor has run.
    jobject getJObject(jclass type);

private:
    static inline std::atomic<JavaVM*> stJavaVM;
};

void logFromJni(std::string_view message);

// Logs and clears a pending Java exception. True if there was one.
bool clearJavaException(JNIEnv* env, std::string_view during);
