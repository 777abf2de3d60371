/*
 * Remembers the Java VM from the first bridge that binds and hands out a JNIEnv for whichever
 * thread asks. It also holds the shared helpers for global references, logging and pending
 * exceptions.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaEnvHelper.h"

#include "Engine/core/Immortal.h"
#include "Engine/core/Log.h"

JavaEnvHelper* JavaEnvHelper::getInstance() { return &engine::immortal<JavaEnvHelper>(); }

void JavaEnvHelper::init(JNIEnv* env) {
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) == JNI_OK) {
        // Stored on success alone, so a failed lookup leaves an earlier VM in use.
        stJavaVM = vm;
    } else {
        logFromJni("get JavaVM Failed!");
    }
}

JNIEnv* JavaEnvHelper::getJNIEnv() {
    JavaVM* const vm = stJavaVM;
    char threadName[] = "NativeThread";
    JavaVMAttachArgs arguments{JNI_VERSION_1_6, threadName, nullptr};
    void* env = nullptr;
    // For a thread already attached this just returns its JNIEnv, so no check is needed first. The
    // name applies to newly attached threads.
    return vm && vm->AttachCurrentThread(&env, &arguments) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

jobject JavaEnvHelper::makeGlobalRef(JNIEnv* env, jobject object) {
    if (!env || !object) return nullptr;
    const jobject global = env->NewGlobalRef(object);
    // The caller's reference is dead from here on, even if no global one could be made.
    env->DeleteLocalRef(object);
    return global;
}

void JavaEnvHelper::deleteGlobalRef(JNIEnv* env, jobject object) {
    if (env && object) env->DeleteGlobalRef(object);
}

jobject JavaEnvHelper::getJObject(jclass type) {
    JNIEnv* const env = getJNIEnv();
    if (!env || !type) return nullptr;
    const jobject object = env->AllocObject(type);
    // The exception is cleared first, since NewGlobalRef may not be called while one is pending.
    return clearJavaException(env, "getJObject") ? nullptr : makeGlobalRef(env, object);
}

void logFromJni(std::string_view message) { engine::logLine(engine::LogLevel::Error, "from jni", message); }

// To be called straight after JNI calls that can throw: most JNI functions are off limits while an
// exception is pending.
bool clearJavaException(JNIEnv* env, std::string_view during) {
    if (!env->ExceptionCheck()) return false;
    logFromJni(fmt::format("Java exception in {}", during));
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}
