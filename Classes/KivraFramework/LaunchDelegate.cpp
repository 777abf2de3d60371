/*
 * Opens the GL view at launch, fits the design space to its frame, and pauses and resumes sound as
 * the app leaves and returns. Launch stops with false if the view cannot be created, before its
 * frame size is asked for. The subclass supplies the design size and whether double resolution is
 * allowed, and the results go into the shared screen values.
 */
#include "Classes/KivraFramework/LaunchDelegate.h"

#include <algorithm>
#include <cmath>

#include "Classes/KivraFramework/Screen.h"
#include "Engine/audio/AudioEngine.h"
#include "Engine/platform/GLView.h"

using namespace engine;

namespace kivraFramework {

void LaunchDelegate::initGLContextAttrs() {
    GLView::setGLContextAttrs({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool LaunchDelegate::applicationDidFinishLaunching() {
    if (!GLView::create("kivraGL", getOptions())) return false;
    setAnimationInterval(1.f / 60);
    setUpResolution();
    return true;
}

void LaunchDelegate::applicationDidEnterBackground() {
    AudioEngine::getInstance()->pauseBackgroundMusic();
    AudioEngine::getInstance()->pauseAllEffects();
}

void LaunchDelegate::applicationWillEnterForeground() {
    AudioEngine::getInstance()->resumeAllEffects();
    AudioEngine::getInstance()->resumeBackgroundMusic();
}

void LaunchDelegate::setUpResolution() {
    constexpr float kNotchedPhoneSide = 2436;
    constexpr float kDoubleResolutionSide = 2048;
    constexpr float kMaxScreenHeight = 1400;

    const Size frame = GLView::getInstance()->getFrameSize();
    IPHONE_X = frame.width == kNotchedPhoneSide || frame.height == kNotchedPhoneSide;
    RESOLUTION_TYPE = isEnableHDDisplay() && getTargetPlatform() == TargetPlatform::Tablet &&
                      std::max(frame.width, frame.height) >= kDoubleResolutionSide;

    // RESOLUTION_TYPE must be set by now, because KFSize() doubles the design size according to
    // it.
    DESIGN_SIZE = initDesignSize();
    const Size design = KFSize(DESIGN_SIZE);
    // The smaller ratio keeps the whole design visible, the larger one covers the frame. Without
    // doubling, a 1000 by 500 design in a 2000 by 1200 frame gives 2 and 2.4, a visible space of
    // 1000 by 600 and an offset of 0 by 50.
    DESIGN_SCALE = std::min(frame.width / design.width, frame.height / design.height);
    BAC_SCALE = std::max(frame.width / design.width, frame.height / design.height);

    SCREEN_SIZE = frame / DESIGN_SCALE;
    SCREEN_SIZE.height = std::min(SCREEN_SIZE.height, kMaxScreenHeight);
    GLView::getInstance()->setDesignResolutionSize(SCREEN_SIZE);

    const Size spare = SCREEN_SIZE - design;
    DESIGN_OFFSET = Size(std::abs(spare.width), std::abs(spare.height)) / 2;
    if (RESOLUTION_TYPE == 1) SCREEN_SIZE = SCREEN_SIZE / 2;
}

}  // namespace kivraFramework
