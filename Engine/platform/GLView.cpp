/*
 * Opens one SDL window with an OpenGL ES 2.0 context, and fits the game's design area into
 * whatever size the window has. create() opens the view once, and setDesignResolutionSize() then
 * settles how much of the design is visible. render(), readPixels() and toWorld() all take their
 * scale and origin from getTarget(), which works them out afresh from the drawable's present size,
 * so drawing and input agree after a resize. Where the window lies, and whether it is focused and
 * shown, is also copied under a mutex, so that it can be read without asking SDL.
 */
#include "Engine/platform/GLView.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "Engine/core/Immortal.h"
#include "Engine/core/Log.h"
#include "Engine/platform/Desktop.h"
#include "Engine/platform/DisplayLoss.h"
#include "Engine/render/Image.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Director.h"

namespace engine {
namespace {

constexpr int kSmallestWindowWidth = 240;
constexpr int kSmallestWindowHeight = 160;
constexpr float kRoundingError = 0.01f;

// Read only as a context is requested, so a change after create() has opened the view has no
// effect.
GLContextAttrs contextAttrs;

struct NotedRect {
    std::mutex mutex;
    std::optional<Rect> rect;
    bool focused = false;
    bool shown = true;
};

// Both change under one lock, but a reader that takes the rectangle and the focus in two calls may
// get them from different notes.
void note(std::optional<Rect> rect, bool focused) {
    NotedRect& noted = immortal<NotedRect>();
    const std::lock_guard lock(noted.mutex);
    noted.rect = rect;
    noted.focused = focused;
}

bool startVideo(bool windowless) {
    // The signals that end the game are the application's: see Application::quitOnSignals().
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise SDL would report each touch a second time, as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through EGL, which is there wherever GLES is.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // The override priority beats a driver named in the environment, which a plain SDL_SetHint()
    // would not.
    if (windowless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

    // Left to itself SDL falls back on drawing off screen, where nobody could play.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Reached only if no hint or environment variable names a driver; an off-screen driver
        // that was asked for is accepted.
        SDL_SetError("there is no display");
        return false;
    }
    return true;
}

// Must run before the window is created, as SDL picks the window's pixel format from these
// attributes.
void requestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, contextAttrs.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, contextAttrs.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, contextAttrs.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, contextAttrs.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, contextAttrs.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, contextAttrs.stencil);
}

}  // namespace

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs = attrs; }

// The context marks the view as open: after a failed open() this gives null, while close() only
// hides the window and leaves the context in place.
GLView* GLView::getInstance() {
    GLView& view = immortal<GLView>();
    return view.context ? &view : nullptr;
}

// Once a view is open, further calls return it and ignore their arguments.
GLView* GLView::create(const std::string& name, const LaunchOptions& options) {
    if (!getInstance() && !immortal<GLView>().open(options.title.empty() ? name : options.title, options)) {
        logError("Cannot open a window with OpenGL ES 2.0: {}", SDL_GetError());
    }
    return getInstance();
}

bool GLView::open(const std::string& title, const LaunchOptions& options) {
    if (!startVideo(options.windowless)) return false;
    if (!options.windowless) DisplayLoss::watch();
    requestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect shape{0, 0, options.width, options.height};
    if (options.fullscreen && !options.windowless) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // If this fails, the shape keeps the width and height from the options.
        SDL_GetDisplayBounds(0, &shape);
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shape.w, shape.h, flags);
    if (!window) return false;
    context = SDL_GL_CreateContext(window);
    if (!context) {
        SDL_HideWindow(window);
        return false;
    }

    // A window asked to be smaller than the limit keeps its own size as the minimum: 200x300 gives
    // a minimum of 200x160.
    SDL_SetWindowMinimumSize(window, std::min(shape.w, kSmallestWindowWidth), std::min(shape.h, kSmallestWindowHeight));
    SDL_GL_SetSwapInterval(1);
    // The game takes no typing, and an input method must not swallow the back key.
    SDL_StopTextInput();
    Renderer::setAvailable();
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) && system.subsystem == SDL_SYSWM_X11) {
        DisplayLoss::watch(system.info.x11.display);
        Desktop::noteGameWindow(system.info.x11.window);
        Desktop::watchScreen(window);
    }
    frameSize = getPixelSize();
    setDesignResolutionSize(frameSize);
    noteShown(true);
    noteDesktopRect(true);
    return true;
}

void GLView::close() {
    // A display that has gone away would never answer.
    if (const GLView* view = getInstance(); view && !DisplayLoss::happened()) SDL_HideWindow(view->window);
    note(std::nullopt, false);
    Desktop::forgetGameWindow();
}

// The larger ratio makes one side of the design fit exactly and crops the other, so the visible
// part never exceeds the design. With a frame of 1280x720 and a design of 480x320 the ratios are
// 2.67 and 2.25, which leaves 480x270 visible. Neither side of the size may be zero.
void GLView::setDesignResolutionSize(Size size) {
    designSize = size;
    visibleSize = frameSize / std::max(frameSize.width / size.width, frameSize.height / size.height);
    // Where the shapes agree, rounding must not make the two sizes differ.
    if (visibleSize.toVec2().distance(size.toVec2()) < kRoundingError) visibleSize = size;
    Director::getInstance()->setVisibleSize(visibleSize);
}

void GLView::setIcon(const std::string& file) {
    std::optional<Bitmap> icon = loadBitmap(file);
    if (!icon) return;
    // The surface borrows the bitmap's bytes, so the icon must outlive it; SDL keeps its own copy
    // for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->bytes.data(), icon->width, icon->height, 32,
                                                              4 * icon->width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// In the desktop's units, which on a high-density screen can differ from the pixels of
// getPixelSize().
Size GLView::getWindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return Size(width, height);
}

// Asking X costs a round trip to the server; without it, or if X gives no answer, SDL's last known
// position stands.
Rect GLView::getDesktopRect(bool askX) const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    // While a window manager drags the window, X tells SDL where it went only once the drag is over.
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (askX && !DisplayLoss::happened() && SDL_GetWindowWMInfo(window, &system) && system.subsystem == SDL_SYSWM_X11) {
        Display* display = system.info.x11.display;
        ::Window child = 0;
        int rootX = 0, rootY = 0;
        if (XTranslateCoordinates(display, system.info.x11.window, DefaultRootWindow(display), 0, 0, &rootX, &rootY,
                                  &child)) {
            x = rootX;
            y = rootY;
        }
    }
    return Rect(Vec2(x, y), getWindowSize());
}

std::optional<Rect> GLView::getNotedDesktopRect() {
    NotedRect& noted = immortal<NotedRect>();
    const std::lock_guard lock(noted.mutex);
    return noted.rect;
}

bool GLView::hadNotedFocus() {
    NotedRect& noted = immortal<NotedRect>();
    const std::lock_guard lock(noted.mutex);
    return noted.focused;
}

void GLView::noteDesktopRect(bool askX) const {
    note(getDesktopRect(askX), (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0);
}

bool GLView::isNotedShown() {
    NotedRect& noted = immortal<NotedRect>();
    const std::lock_guard lock(noted.mutex);
    return noted.shown;
}

void GLView::noteShown(bool shown) {
    NotedRect& noted = immortal<NotedRect>();
    const std::lock_guard lock(noted.mutex);
    noted.shown = shown;
}

// At least one pixel each way, so that the scale in getTarget() cannot become zero.
Size GLView::getPixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return Size(std::max(width, 1), std::max(height, 1));
}

// The smaller ratio keeps the whole visible part on screen, centred between bars. With 480x270
// visible of a 480x320 design, a 960x960 drawable gives scale 2, a shown area of 960x540 and its
// corner at (0, 210). The origin is where the design's own zero falls, here (0, 160), as 25
// cropped units lie below the visible part.
RenderTarget GLView::getTarget() const {
    const Size pixels = getPixelSize();
    const float scale = std::min(pixels.width / visibleSize.width, pixels.height / visibleSize.height);
    const Size shown(std::round(visibleSize.width * scale), std::round(visibleSize.height * scale));
    const Vec2 corner(std::floor((pixels.width - shown.width) / 2), std::floor((pixels.height - shown.height) / 2));
    return {0, {corner, shown}, corner - (designSize - visibleSize).middle() * scale, scale};
}

// Takes shares of the window counted from its top left, and flips y because the target counts from
// the bottom. In the example at getTarget(), (0.5, 0.5) is pixel (480, 480), which gives (240,
// 160), the middle of the design.
Vec2 GLView::toWorld(Vec2 share) const {
    const Size pixels = getPixelSize();
    const RenderTarget target = getTarget();
    return (Vec2(share.x * pixels.width, (1 - share.y) * pixels.height) - target.origin) / target.scale;
}

void GLView::render(const std::function<void(Renderer&)>& draw) {
    Renderer& renderer = *Renderer::getInstance();
    const RenderTarget target = getTarget();
    renderer.setWindowScale(target.scale);
    renderer.beginTarget(target);
    renderer.clear({0, 0, 0, 1});
    draw(renderer);
    renderer.endTarget();
}

// With the swap interval of 1 this may wait for the screen's refresh.
void GLView::present() { SDL_GL_SwapWindow(window); }

// Call it after render() and before present(), since a swap leaves the back buffer's contents
// undefined.
Image* GLView::readPixels() {
    Renderer& renderer = *Renderer::getInstance();
    renderer.beginTarget(getTarget());
    Image* image = renderer.readPixels();
    renderer.endTarget();
    return image;
}

}  // namespace engine
