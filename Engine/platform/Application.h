// The process's life. The game derives its delegate from Application and constructs one. The host then calls
// configure() and run(); tools and tests call configure(), launch() and step() by themselves.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Engine/platform/LaunchOptions.h"
#include "Engine/render/image/ImageCodec.h"

namespace engine {

class GLView;
class Image;
class InputTranslator;

enum class TargetPlatform { Linux = 1, Tablet = 5 };

class Application {
public:
    // The delegate that was constructed last, or null.
    static Application* getInstance();
    Application();
    virtual ~Application();

    // Sets the asset and data folders, opens the settings and removes the drafts that a killed run left in the data
    // folder. A data folder that holds files of another's is not written into: the game keeps its own in a folder
    // inside it (see DataFolder), and getWritablePath() tells where. False, with a line in the log, if another process
    // has the data folder or it cannot be locked (Settings::getRefusal() tells which), or if the folder inside holds
    // files of another's too; the start is then refused, and nothing in the folder is touched. It needs no delegate.
    static bool configure(const LaunchOptions& options);
    // Whether configure() refused the data folder for that last reason.
    static bool refusedForeignDataFolder();
    static const LaunchOptions& getOptions();
    // The options' language, or else the locale's, in two letters.
    static std::string getCurrentLanguageCode();
    static TargetPlatform getTargetPlatform() { return TargetPlatform::Linux; }

    // Launches, runs frames until the window is closed or quit() is called, and shuts down. Gives the exit status.
    int run();
    // Any thread may call it.
    static void quit();
    static bool isQuitting();
    // From now on SIGTERM, SIGINT and SIGHUP (its terminal closing) quit, as the window's button does, and then call
    // `alsoOnSignal` if one is given, which must be safe in a signal handler. Unlike a quit(), a signal also ends an
    // application made after it came. A signal that the process was started ignoring, as under nohup, stays ignored.
    // run() calls it.
    static void quitOnSignals(void (*alsoOnSignal)() = nullptr);

    // Runs the delegate's start-up. False if that fails or opens no view.
    bool launch();
    // One frame, from the work that was posted to the settings commit, but without the window's input. Render
    // textures work whether or not the screen is drawn.
    void step(float dt, bool drawScreen);
    // Each draws the screen as things stand, without moving time: to show it, or to give its pixels.
    void drawFrame();
    Image* captureScreen();
    // Takes down the scene, waits for what is still being written, saves and lets go of the data folder, and closes the
    // sound device and the view.
    void shutDown();

    // While a dialog of the host lies over the window, frames go on with their time but draw nothing on the screen, as
    // no one would see it, and run() drops the window's input: fingers that are down are lifted as cancelled. Any
    // thread may call it.
    static void setCovered(bool covered);
    // For any thread but the game's: waits until a frame ends, and gives the screen drawn as the game then stands.
    // Never a frame half made, even when the window has only just opened; nothing if no frame ends in that time (the
    // window is hidden, or the game is closing).
    static std::optional<Bitmap> waitForPicture(std::chrono::milliseconds patience);

    // The shortest time between two frames of run().
    void setAnimationInterval(float seconds) { animationInterval = seconds; }

    // The delegate's callbacks, in the order in which they first come.
    virtual void initGLContextAttrs() {}
    // Must see to the view, with GLView::create(name, getOptions()).
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

private:
    // Waits for as long as the window is hidden. True if it was.
    bool pumpEvents(InputTranslator& input);
    // Notes where the window is, and hands a picture to those waiting for one.
    void endFrame();

    float animationInterval = 1.f / 60;
    bool inputWasCovered = false;
};

}  // namespace engine
