// The library's load entry, and the natives of com.zarnic.host.NativeGame.
#include <cstdlib>

#include "Classes/AppInit.h"
#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaValues.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/Localization.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Application.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

bool isChinese() { return kivraFramework::Localization::getInstance()->isLanguageCode_ZH(); }

const char* describe(Settings::Problem problem) {
    const bool chinese = isChinese();
    switch (problem) {
        case Settings::Problem::Restored:
            return chinese ? "存档损坏了，已经用备份恢复。"
                           : "Your saved game was damaged, so its spare copy is being used.";
        case Settings::Problem::Lost:
            return chinese ? "存档损坏了，只能重新开始。损坏的文件还留在数据文件夹里。"
                           : "Your saved game was damaged, so a new one begins. The damaged file is still in the data "
                             "folder.";
        case Settings::Problem::Unwritable: break;
    }
    return chinese ? "现在无法保存进度：磁盘可能已满或不能写入。以前的存档没有丢失。"
                   : "Your progress cannot be saved: the disk may be full or read-only. What was saved before is safe.";
}

void tellPlayer(Settings::Problem problem) { BVSystemFunction().popAlertDialog(describe(problem), ""); }

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    if (std::getenv("CAKE_SHOP_DEBUG")) setLogThreshold(LogLevel::Debug);
    appInit();
    return JNI_VERSION_1_6;
}

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_configure(JNIEnv* env, jclass, jstring assetFolder,
                                                                     jstring dataFolder, jint width, jint height,
                                                                     jboolean fullscreen, jstring language) {
    return Application::configure({.width = width,
                                   .height = height,
                                   .fullscreen = fullscreen != JNI_FALSE,
                                   .language = fromJavaString(env, language),
                                   .dataDir = fromJavaString(env, dataFolder),
                                   .assetDir = fromJavaString(env, assetFolder),
                                   .title = "Cake Shop",
                                   .icon = "content/public/icon.png"});
}

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_isChinese(JNIEnv*, jclass) { return isChinese(); }

JNIEXPORT jint JNICALL Java_com_zarnic_host_NativeGame_run(JNIEnv*, jclass) {
    Settings::getInstance()->setProblemHandler(tellPlayer);
    return Application::getInstance()->run();
}

JNIEXPORT void JNICALL Java_com_zarnic_host_NativeGame_quit(JNIEnv*, jclass) { Application::quit(); }

JNIEXPORT void JNICALL Java_com_zarnic_host_NativeGame_setMultipleTouchEnabled(JNIEnv*, jclass, jboolean enabled) {
    Director::getInstance()->getEventDispatcher()->setMultipleTouchEnabled(enabled != JNI_FALSE);
}

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_isMultipleTouchEnabled(JNIEnv*, jclass) {
    return Director::getInstance()->getEventDispatcher()->isMultipleTouchEnabled();
}

JNIEXPORT void JNICALL Java_com_zarnic_host_NativeGame_log(JNIEnv* env, jclass, jstring tag, jstring message) {
    logLine(LogLevel::Info, fromJavaString(env, tag), fromJavaString(env, message));
}

}  // extern "C"
