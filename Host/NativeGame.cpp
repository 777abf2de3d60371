// The library's load entry, and the natives of com.zarnic.host.NativeGame.
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "Classes/AppInit.h"
#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaValues.h"
#include "Classes/KivraFramework/Localization.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Application.h"
#include "Engine/platform/DisplayLoss.h"
#include "Engine/platform/GLView.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/Settings.h"

using namespace engine;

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

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_dataFolderInUse(JNIEnv*, jclass) {
    return Settings::getInstance()->getRefusal() == Settings::Refusal::InUse;
}

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_dataFolderPathTooLong(JNIEnv*, jclass) {
    return Settings::getInstance()->getRefusal() == Settings::Refusal::TooLong;
}

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_isChinese(JNIEnv*, jclass) {
    return kivraFramework::Localization::getInstance()->isLanguageCode_ZH();
}

JNIEXPORT jintArray JNICALL Java_com_zarnic_host_NativeGame_windowBounds(JNIEnv* env, jclass) {
    const std::optional<Rect> bounds = GLView::getNotedDesktopRect();
    if (!bounds) return nullptr;
    const jint values[] = {static_cast<jint>(bounds->origin.x), static_cast<jint>(bounds->origin.y),
                           static_cast<jint>(bounds->size.width), static_cast<jint>(bounds->size.height)};
    const jintArray array = env->NewIntArray(std::size(values));
    if (array) env->SetIntArrayRegion(array, 0, std::size(values), values);
    return array;
}

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_windowHasFocus(JNIEnv*, jclass) {
    return GLView::hadNotedFocus();
}

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_windowIsShown(JNIEnv*, jclass) {
    return GLView::isNotedShown();
}

JNIEXPORT void JNICALL Java_com_zarnic_host_NativeGame_watchDisplays(JNIEnv*, jclass) { DisplayLoss::watchAgain(); }

JNIEXPORT void JNICALL Java_com_zarnic_host_NativeGame_setCovered(JNIEnv*, jclass, jboolean covered) {
    Application::setCovered(covered != JNI_FALSE);
}

JNIEXPORT jintArray JNICALL Java_com_zarnic_host_NativeGame_picture(JNIEnv* env, jclass) {
    // Longer than any frame, shorter than a player would wait for the dialog.
    constexpr std::chrono::milliseconds kPatience{500};
    const std::optional<Bitmap> picture = Application::waitForPicture(kPatience);
    if (!picture) return nullptr;
    std::vector<jint> values{picture->width, picture->height};
    values.reserve(values.size() + std::size_t{1} * picture->width * picture->height);
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            const std::uint8_t* pixel = picture->at(x, y);
            values.push_back(static_cast<jint>(0xff000000u | pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
        }
    }
    const jintArray array = env->NewIntArray(static_cast<jsize>(values.size()));
    if (array) env->SetIntArrayRegion(array, 0, static_cast<jsize>(values.size()), values.data());
    return array;
}

JNIEXPORT jint JNICALL Java_com_zarnic_host_NativeGame_run(JNIEnv*, jclass) {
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
