#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/core/Geometry.h"
#include "Engine/platform/LaunchOptions.h"

struct SDL_Window;

namespace engine {

class Image;
class Renderer;
struct RenderTarget;

// Bits a pixel.
struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

// The process's one window, or its stand-in off screen, with the GL context.
class GLView {
public:
    // Counts for a view that is created afterwards.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    // Gives the view, which it opens if there is none. Null, with one clear line in the log, if it cannot.
    static GLView* create(const std::string& name, const LaunchOptions& options);
    // Null while there is none.
    static GLView* getInstance();
    // Takes the window off the screen. The context lasts as long as the process, because cached textures and programs
    // do.
    static void close();

    // In pixels, as it was opened.
    Size getFrameSize() const { return frameSize; }
    // Makes a world of this size fill the frame, cropped equally on both sides where the shapes differ, and tells the
    // director what is visible. When the window later takes another shape, the same picture is letterboxed.
    void setDesignResolutionSize(Size size);
    Size getDesignResolutionSize() const { return designSize; }

    void setIcon(const std::string& file);

    // A point of the window, given as shares of its width and height from the top left, in the world.
    Vec2 toWorld(Vec2 share) const;
    // The window's size in the units of its mouse events.
    Size getWindowSize() const;
    // Where the window lies on the desktop, in the same units, with y downwards from the desktop's top left. While a
    // window manager drags the window, only X itself knows where it is, and asking it costs a round trip, so it is
    // asked only when `askX`.
    Rect getDesktopRect(bool askX) const;
    // That rect as the window opened or as it was last noted, for any thread; nothing while there is no window.
    static std::optional<Rect> getNotedDesktopRect();
    // Whether the window had the keyboard when it was last noted, for any thread.
    static bool hadNotedFocus();
    void noteDesktopRect(bool askX) const;
    // Whether the window is on the screen, neither minimised nor hidden, for any thread.
    static bool isNotedShown();
    static void noteShown(bool shown);

    // Draws a picture on black, and then shows it.
    void render(const std::function<void(Renderer&)>& draw);
    void present();
    // What was rendered last, without the letterbox. A window keeps it only until it is presented.
    Image* readPixels();

private:
    bool open(const std::string& title, const LaunchOptions& options);
    Size getPixelSize() const;
    RenderTarget getTarget() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    Size frameSize;
    Size designSize;
    Size visibleSize;
};

}  // namespace engine
