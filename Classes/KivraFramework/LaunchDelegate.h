#pragma once

#include "Engine/core/Geometry.h"
#include "Engine/platform/Application.h"

namespace kivraFramework {

// What every game does at launch: it opens the view and fits its design size to it (see Screen.h).
class LaunchDelegate : public engine::Application {
public:
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    virtual engine::Size initDesignSize() = 0;
    virtual bool isEnableHDDisplay() = 0;

protected:
    void setUpResolution();
};

}  // namespace kivraFramework
