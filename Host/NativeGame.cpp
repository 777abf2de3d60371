// The library's load entry, and the natives of com.zarnic.host.NativeGame.
#include <dlfcn.h>
#include <jawt.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "Classes/AppInit.h"
#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaValues.h"
#include "Classes/KivraFramework/Localization.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Application.h"
#include "Engine/platform/Desktop.h"
#include "Engine/platform/DisplayLoss.h"
#include "Engine/platform/GLView.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

// The X window of a window of Java's toolkit that is displayable, or 0. Java's own library for this is loaded by the
// host before it asks.
unsigned long xWindowOf(JNIEnv* env, jobject window) {
    using GetAWT = jboolean(JNICALL*)(JNIEnv*, JAWT*);
    // The lookup runs once and its result is kept, a null one included. RTLD_NOLOAD hands back the
    // library only if it is in the process already, so the first call has to come after the host
    // has loaded it, or each later call answers 0 too.
    static const auto getAWT = [] {
        void* library = dlopen("libjawt.so", RTLD_NOW | RTLD_NOLOAD);
        return library ? reinterpret_cast<GetAWT>(dlsym(library, "JAWT_GetAWT")) : nullptr;
    }();
    // The version is filled in before the call because JAWT_GetAWT reads it to know which
    // interface to hand out. It answers false for one that it does not support.
    JAWT awt{.version = JAWT_VERSION_9};
    if (!getAWT || !getAWT(env, &awt)) return 0;
    JAWT_DrawingSurface* surface = awt.GetDrawingSurface(env, window);
    if (!surface) return 0;
    unsigned long drawable = 0;
    // Lock answers with a set of flags, so only the error bit is tested. Another bit, such as the
    // one for a changed surface, still means that the lock is held. After a failed lock nothing is
    // read or unlocked, and drawable stays 0.
    if (!(surface->Lock(surface) & JAWT_LOCK_ERROR)) {
        if (JAWT_DrawingSurfaceInfo* info = surface->GetDrawingSurfaceInfo(surface)) {
            // On X the platform's part begins with the window that is drawn in.
            if (info->platformInfo) drawable = *static_cast<const unsigned long*>(info->platformInfo);
            // What was taken is given back in reverse order: the info, then the lock, then the
            // surface. The number has been copied out of the info by now, as the pointer to it is
            // no good afterwards.
            surface->FreeDrawingSurfaceInfo(info);
        }
        surface->Unlock(surface);
    }
    awt.FreeDrawingSurface(surface);
    return drawable;
}

}  // namespace

extern "C" {

// The virtual machine calls this as it loads the library, before any native below can run. The log
// threshold comes first so that it already holds during appInit. The version returned is the least
// JNI version the library asks for, and loading fails if the machine does not know it.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    if (std::getenv("CAKE_SHOP_DEBUG")) setLogThreshold(LogLevel::Debug);
    appInit();
    return JNI_VERSION_1_6;
}

// The paths come as the bytes that name them, which need not be text.
JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_configure(JNIEnv* env, jclass, jbyteArray assetFolder,
                                                                     jbyteArray dataFolder, jint width, jint height,
                                                                     jboolean fullscreen, jstring language) {
    // A jboolean is a byte, not a C++ bool, so it is compared with JNI_FALSE, here and in the
    // other natives that take one.
    return Application::configure({.width = width,
                                   .height = height,
                                   .fullscreen = fullscreen != JNI_FALSE,
                                   .language = fromJavaString(env, language),
                                   .dataDir = fromJavaBytes(env, dataFolder),
                                   .assetDir = fromJavaBytes(env, assetFolder),
                                   .title = "Cake Shop",
                                   .icon = "content/public/icon.png"});
}

// This and the next two natives tell apart the reasons for a refused data folder, and at most one
// of them holds at a time. A foreign folder is looked at first and outranks the rest: the settings
// are then not even asked, because && stops at its left side.
JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_dataFolderInUse(JNIEnv*, jclass) {
    return !Application::refusedForeignDataFolder() &&
           Settings::getInstance()->getRefusal() == Settings::Refusal::InUse;
}

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_dataFolderPathTooLong(JNIEnv*, jclass) {
    return !Application::refusedForeignDataFolder() &&
           Settings::getInstance()->getRefusal() == Settings::Refusal::TooLong;
}

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_dataFolderHoldsOthers(JNIEnv*, jclass) {
    return Application::refusedForeignDataFolder();
}

JNIEXPORT jbyteArray JNICALL Java_com_zarnic_host_NativeGame_dataFolder(JNIEnv* env, jclass) {
    return toJavaBytes(env, FileUtils::getInstance()->getWritablePath());
}

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_isChinese(JNIEnv*, jclass) {
    return kivraFramework::Localization::getInstance()->isLanguageCode_ZH();
}

// Answers x, y, width and height in that order, with fractions cut off towards zero, or null while
// no bounds have been noted.
JNIEXPORT jintArray JNICALL Java_com_zarnic_host_NativeGame_windowBounds(JNIEnv* env, jclass) {
    const std::optional<Rect> bounds = GLView::getNotedDesktopRect();
    if (!bounds) return nullptr;
    const jint values[] = {static_cast<jint>(bounds->origin.x), static_cast<jint>(bounds->origin.y),
                           static_cast<jint>(bounds->size.width), static_cast<jint>(bounds->size.height)};
    const jintArray array = env->NewIntArray(std::size(values));
    // NewIntArray answers null with an OutOfMemoryError pending. The array must not be filled
    // then, and the null goes back to Java, where the error is thrown.
    if (array) env->SetIntArrayRegion(array, 0, std::size(values), values);
    return array;
}

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_windowHasFocus(JNIEnv*, jclass) {
    return GLView::hadNotedFocus();
}

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_windowIsShown(JNIEnv*, jclass) {
    return GLView::isNotedShown();
}

// The answer is the handle that keepDialog and dialogHasKeys take back, carried through Java as a
// jlong. It is 0 when the window has no X window to adopt, for instance because it is not
// displayable yet.
JNIEXPORT jlong JNICALL Java_com_zarnic_host_NativeGame_adoptDialog(JNIEnv* env, jclass, jobject window) {
    const unsigned long drawable = xWindowOf(env, window);
    return drawable ? static_cast<jlong>(Desktop::adoptDialog(drawable)) : 0;
}

JNIEXPORT void JNICALL Java_com_zarnic_host_NativeGame_keepDialog(JNIEnv*, jclass, jlong dialog) {
    Desktop::keepDialog(static_cast<unsigned long>(dialog));
}

JNIEXPORT void JNICALL Java_com_zarnic_host_NativeGame_giveKeysToWindow(JNIEnv*, jclass) { Desktop::giveKeysToGame(); }

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_dialogHasKeys(JNIEnv*, jclass, jlong dialog) {
    return Desktop::dialogHasKeys(static_cast<unsigned long>(dialog));
}

JNIEXPORT jintArray JNICALL Java_com_zarnic_host_NativeGame_screenSize(JNIEnv* env, jclass) {
    const auto [width, height] = Desktop::screenSize();
    const jint values[] = {width, height};
    const jintArray array = env->NewIntArray(std::size(values));
    if (array) env->SetIntArrayRegion(array, 0, std::size(values), values);
    return array;
}

JNIEXPORT jboolean JNICALL Java_com_zarnic_host_NativeGame_desktopIsManaged(JNIEnv*, jclass) {
    return Desktop::isManaged();
}

JNIEXPORT void JNICALL Java_com_zarnic_host_NativeGame_watchDisplays(JNIEnv*, jclass) { DisplayLoss::watchAgain(); }

JNIEXPORT void JNICALL Java_com_zarnic_host_NativeGame_setCovered(JNIEnv*, jclass, jboolean covered) {
    Application::setCovered(covered != JNI_FALSE);
}

// The array begins with the width and the height, and then holds one packed colour per pixel, row
// after row. It is null if no picture came from the wait, if the picture is empty, or if
// mostPixels leaves no room for one.
JNIEXPORT jintArray JNICALL Java_com_zarnic_host_NativeGame_picture(JNIEnv* env, jclass, jint mostPixels,
                                                                    jint patienceMillis) {
    const std::optional<Bitmap> picture = Application::waitForPicture(std::chrono::milliseconds(patienceMillis));
    if (!picture || picture->width <= 0 || picture->height <= 0 || mostPixels <= 0) return nullptr;
    const Bitmap& screen = *picture;
    // The square root is there because the factor applies to both sides. A screen of 1920 by 1080
    // with room for 518400 pixels gives a quarter of the area, so a factor of 0.5 and a picture of
    // 960 by 540. The cap of 1 keeps a small screen from being enlarged.
    const double shrink =
        std::min(1.0, std::sqrt(static_cast<double>(mostPixels) / (static_cast<double>(screen.width) * screen.height)));
    // Cutting the fraction off rounds the sides down, not up past the room there is. The floor of
    // 1 matters for a very long, thin screen, since the loops below divide by both sides.
    const int width = std::max(1, static_cast<int>(screen.width * shrink));
    const int height = std::max(1, static_cast<int>(screen.height * shrink));
    const jintArray array = env->NewIntArray(static_cast<jsize>(2 + std::int64_t{width} * height));
    if (!array) return nullptr;
    const jint size[] = {width, height};
    env->SetIntArrayRegion(array, 0, std::size(size), size);
    // Each pixel is the mean of the screen's pixels in its area, so that a picture smaller than the screen loses no
    // line of it.
    std::vector<jint> row(width);
    for (int y = 0; y < height; ++y) {
        // The bottom of one area is the top of the next, so the areas cover the screen with no gap
        // and no overlap. Five screen rows shrunk to two give rows 0 to 1 and rows 2 to 4.
        const int top = static_cast<int>(std::int64_t{y} * screen.height / height);
        const int bottom = static_cast<int>(std::int64_t{y + 1} * screen.height / height);
        for (int x = 0; x < width; ++x) {
            const int left = static_cast<int>(std::int64_t{x} * screen.width / width);
            const int right = static_cast<int>(std::int64_t{x + 1} * screen.width / width);
            std::uint64_t sums[3] = {};
            for (int sy = top; sy < bottom; ++sy) {
                for (int sx = left; sx < right; ++sx) {
                    const std::uint8_t* pixel = screen.at(sx, sy);
                    for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel[channel];
                }
            }
            // This cannot be 0: the picture is never larger than the screen in either direction,
            // so each area spans at least one row and one column.
            const std::uint64_t count = std::uint64_t{1} * (bottom - top) * (right - left);
            const auto mean = [&](int channel) { return static_cast<std::uint32_t>(sums[channel] / count); };
            // The top byte makes the pixel opaque, and channels 0, 1 and 2 follow from high to
            // low. Means of 10, 20 and 30 give 0xff0a141e. The packing is done unsigned, as the
            // top bit is set and the jint comes out negative.
            row[x] = static_cast<jint>(0xff000000u | mean(0) << 16 | mean(1) << 8 | mean(2));
        }
        // The 2 steps over the width and height at the front. In a picture 4 wide, row 1 starts at
        // index 6. Copying row by row needs a buffer of one row only, not a second whole picture.
        env->SetIntArrayRegion(array, 2 + y * width, width, row.data());
    }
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

JNIEXPORT void JNICALL Java_com_zarnic_host_NativeGame_debug(JNIEnv* env, jclass, jstring tag, jstring message) {
    logLine(LogLevel::Debug, fromJavaString(env, tag), fromJavaString(env, message));
}

}  // extern "C"
