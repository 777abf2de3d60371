#include "Tools/drive/JavaHost.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaEnvHelper.h"
#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaPeer.h"
#include "Engine/core/Log.h"

namespace {

constexpr char kScriptClass[] = "com/zarnic/drive/ScriptedHost";
constexpr JavaMethod kScriptMethods[] = {
    {"settle", "()V"},
    {"setVideo", "(I)V"},
    {"setConfirmsExit", "(Z)V"},
    {"takeDialogs", "()Ljava/lang/String;"},
};

void require(bool holds, const char* failure) {
    if (holds) return;
    engine::logError("Java host: {}", failure);
    std::abort();
}

// The JVM would print to standard output, where drive's answers go.
jint printFromJvm(FILE*, const char* format, va_list arguments) {
    char text[2048];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    std::fputs(text, stderr);
    require(!std::string_view(text).starts_with("WARNING"), "the JVM found a misuse of JNI");
    return length;
}

// Java can name only the files whose names are text in its locale's character set, and the C locale, which the system
// also falls back to for a locale that is not installed, has ASCII alone. Java would then find no class in a folder
// whose name is not ASCII, so it gets C.UTF-8, which holds every name, as the launcher does. The game's language still
// follows the locale that was asked for.
void letJavaNameEveryFile() {
    const locale_t asked = newlocale(LC_ALL_MASK, "", nullptr);
    const bool asciiAlone = !asked || std::string_view(nl_langinfo_l(CODESET, asked)) == "ANSI_X3.4-1968";
    if (asked) freelocale(asked);
    if (!asciiAlone) return;
    if (const char* all = std::getenv("LC_ALL"); all && *all) setenv("LC_MESSAGES", all, true);
    setenv("LC_ALL", "C.UTF-8", true);
}

JNIEnv* javaEnvironment(const std::string& extraJar) {
    if (JNIEnv* const env = JavaEnvHelper::getInstance()->getJNIEnv()) return env;
    letJavaNameEveryFile();

    // -Xcheck:jni also starts a thread that watches the signal handlers, and that reads freed memory as we exit.
    constexpr const char* kNoSignalWatch = "-XX:+AllowUserSignalHandlers";
    const std::string classPath = "-Djava.class.path=" JAVA_CLASS_PATH + (extraJar.empty() ? "" : ":" + extraJar);
    std::vector<JavaVMOption> options{{const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&printFromJvm)}};
    for (const char* option : {classPath.c_str(), "-Djava.library.path=" GAME_LIBRARY_DIR, "-Djava.awt.headless=true",
                               "-Xcheck:jni", kNoSignalWatch, JVM_OPTIONS}) {
        options.push_back({const_cast<char*>(option), nullptr});
    }
    JavaVMInitArgs arguments{JNI_VERSION_10, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    require(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) == JNI_OK, "cannot start the JVM");
    JavaEnvHelper::getInstance()->init(env);
    return env;
}

}  // namespace

JavaHost::JavaHost(const std::string& dataFolder, const std::string& extraJar) : script(std::make_unique<JavaPeer>()) {
    JNIEnv* const env = javaEnvironment(extraJar);
    const LocalFrame frame(env);
    const jclass type = env->FindClass(kScriptClass);
    require(!clearJavaException(env, kScriptClass), "its classes are not built");

    const jmethodID constructor = env->GetMethodID(type, "<init>", "([B[B)V");
    const jobject object = env->NewObject(type, constructor, toJavaBytes(env, ASSET_DIR), toJavaBytes(env, dataFolder));
    require(!clearJavaException(env, kScriptClass), "cannot start its services");
    require(script->bind(env, object, {.methods = kScriptMethods}), "its script class lacks a method");
}

JavaHost::~JavaHost() = default;

void JavaHost::settle() { script->call("settle"); }

void JavaHost::setVideo(Video answer) { script->call("setVideo", static_cast<int>(answer)); }

void JavaHost::setConfirmsExit(bool confirms) { script->call("setConfirmsExit", confirms); }

std::vector<std::string> JavaHost::takeDialogs() {
    std::istringstream joined(script->call<std::string>("takeDialogs"));
    std::vector<std::string> messages;
    for (std::string message; std::getline(joined, message, '\f');) messages.push_back(message);
    return messages;
}
