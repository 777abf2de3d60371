/*
 * Checks how the window is mapped to world units, how SDL events become touches, and how an
 * application starts, paces its frames and closes. The input tests hand events straight to the
 * translator and compare the lines a listener wrote in heard. The application tests set hooks on
 * TestApplication, act from within frames, and look afterwards at what was left in story, in a
 * picture or on disk. A data folder can be held by one Settings at a time, which several tests use
 * to see whether it has been let go.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <future>
#include <thread>

#include "Engine/core/WorkQueue.h"
#include "Engine/platform/Application.h"
#include "Engine/platform/GLView.h"
#include "Engine/platform/InputTranslator.h"
#include "Engine/render/LayerColor.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"
#include "Engine/storage/UnfinishedWrites.h"
#include "Tests/Engine/platform/XRequests.h"
#include "Tests/Support/GLStage.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/XServer.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

TEST(GLView, CropsADesignOfAnotherShapeEquallyOnBothSides) {
    GLStage stage(320, 240);
    // The window is 320 / 200 = 1.6 times as wide as the design and 240 / 120 = 2 times as high.
    // The larger scale fills the window, so 320 / 2 = 160 of the 200 units are visible and 20 are
    // cut off at each side.
    GLView::getInstance()->setDesignResolutionSize({200, 120});
    EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(160, 120));
    EXPECT_EQ(GLView::getInstance()->toWorld({0, 0}), Vec2(20, 120));
    // Of the layer's 25 units of width the first 20 are cut off. The other 5 make 10 pixels, so
    // column 9 is the last red one.
    stage.add(LayerColor::create(kRed, {25, 10}));
    EXPECT_EQ(stage.pixel(9, 19), kRed);
    EXPECT_EQ(stage.pixel(10, 19), kSolidBlack);
}

TEST(GLView, LetterboxesAResizedWindow) {
    GLStage stage(480, 320);
    // At half the design's width the picture is shown at scale 0.5, as 240 by 160 pixels with a
    // bar of 80 above and below. Each bar is a quarter of the height, so 0.75 and 0.25 from the
    // top are the world's bottom and top.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 240, 320);
    EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(480, 320));
    EXPECT_EQ(GLView::getInstance()->toWorld({0, 0.75f}), Vec2(0, 0));
    EXPECT_EQ(GLView::getInstance()->toWorld({1, 0.25f}), Vec2(480, 320));
    stage.add(LayerColor::create(kRed, {240, 160}));
    EXPECT_EQ(stage.pixel(119, 79), kRed);
    EXPECT_EQ(stage.pixel(119, 80), kSolidBlack);
}

// Members are built in the order they stand in, and the translator is made from the view and the
// stage, so stage must come first. Pixels and units are the same size here, but y is turned over:
// 40 from the top is heard as 240 - 40 = 200.
struct Input : testing::Test {
    GLStage stage{320, 240};
    InputTranslator input{*GLView::getInstance(), stage.input()};
    std::vector<std::string> heard;

    Input() {
        const auto note = [this](const char* what) {
            return [this, what](Touch* touch) {
                const Vec2 at = touch->getLocation();
                heard.push_back(fmt::format("{} {:.1f},{:.0f}", what, at.x, at.y));
                return true;
            };
        };
        TouchListener* listener = TouchListener::create();
        listener->onTouchBegan = note("down");
        listener->onTouchMoved = note("move");
        listener->onTouchEnded = note("up");
        stage.scene()->addTouchListener(listener);
    }

    void button(Uint32 type, Uint8 which, int x, int y) {
        input.handle({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    void point(int x, int y) { input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void wheel(int notches) { input.handle({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}}); }
    void finger(Uint32 type, int id, float x) {
        input.handle({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5f}});
    }
};

TEST_F(Input, TheMouseIsAFingerThatMovesOnceAFrame) {
    // With no button held, neither the pointer nor the wheel is heard.
    point(5, 5);
    wheel(1);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 40);
    // Two moves within a frame become one, to the last place, and a second flush has nothing left
    // to tell. The later move to 40 is still waiting when the button goes up, so it has to be told
    // before the release.
    point(20, 40);
    point(30, 40);
    input.flushMoves();
    input.flushMoves();
    point(40, 40);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 40);
    EXPECT_THAT(heard, ElementsAre("down 10.0,200", "move 30.0,200", "move 40.0,200", "up 40.0,200"));
}

TEST_F(Input, TheWheelAndTheRightButtonAreASecondFinger) {
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 40);
    // One notch is a whole short touch: down 4 units right of the pointer, moved a tenth further
    // away to 10 + 4 * 1.1 = 14.4, and lifted.
    wheel(1);
    // The right button puts the second finger 80 units to the right, at 90. From then on this
    // finger follows the pointer, while the first stays at 10,200 even in its release.
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 40);
    point(10, 20);
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20);
    EXPECT_THAT(heard, ElementsAre("down 10.0,200", "down 14.0,200", "move 14.4,200", "up 14.4,200", "down 90.0,200",
                                   "move 90.0,220", "up 90.0,220", "up 10.0,200"));
}

TEST_F(Input, ATouchScreensFingersAreKeptApart) {
    finger(SDL_FINGERDOWN, 70, 0.25f);
    finger(SDL_FINGERDOWN, 71, 0.5f);
    finger(SDL_FINGERUP, 70, 0.25f);
    finger(SDL_FINGERMOTION, 71, 0.75f);
    input.flushMoves();
    EXPECT_THAT(heard, ElementsAre("down 80.0,120", "down 160.0,120", "up 80.0,120", "move 240.0,120"));
}

// The hooks must be set before run or launch: the launch hands onFrame to the scheduler, with an
// interval of 0 for every frame, and calls onLaunch before the scene is shown.
struct TestApplication : Application {
    std::function<void(float)> onFrame;
    std::function<void(Scene*)> onLaunch;
    std::vector<std::string> story;

    bool applicationDidFinishLaunching() override {
        if (!GLView::create("test", getOptions())) return false;
        Scene* scene = Scene::create();
        scene->schedule(onFrame, 0, "frame");
        if (onLaunch) onLaunch(scene);
        Director::getInstance()->replaceScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override { story.push_back("background"); }
    void applicationWillEnterForeground() override { story.push_back("foreground"); }
};

void postWindowEvent(Uint8 what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = what}};
    // SDL copies the event into its queue, so a local one will do, and it may be pushed from
    // another thread.
    SDL_PushEvent(&event);
}

TEST(Application, RunsAtMostSixtyFramesASecondAndSavesOnTheWayOut) {
    const TempFolder data;
    ASSERT_TRUE(Application::configure({.width = 64, .height = 64, .windowless = true, .dataDir = data.path()}));
    TestApplication application;
    int frames = 0;
    std::chrono::steady_clock::time_point start;
    application.onFrame = [&](float) {
        if (frames == 0) start = std::chrono::steady_clock::now();
        Settings::getInstance()->setInt("frames", ++frames);
        // Quits from another thread, which the temporary's destructor joins at the end of the
        // statement. Between frame 1 and frame 20 lie 19 gaps of 1/60 second, about 317 ms, so the
        // limit of 300 leaves a little slack.
        if (frames == 20) std::jthread(&Application::quit);
    };
    EXPECT_EQ(application.run(), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);

    Settings saved;
    ASSERT_TRUE(saved.open(data.path()));
    EXPECT_EQ(saved.getInt("frames"), 20);
}

TEST(Application, AStartRemovesOnlyTheDraftsThatAStoppedRunOfItsOwnLeft) {
    namespace fs = std::filesystem;
    const TempFolder data;
    // A run stopped between making each draft and renaming it, as a kill leaves it.
    const std::vector<std::string> drafts = {data / "CakeDataStoreFile.zr.writing",
                                             data / "Pictures/share/1.png.writing",
                                             data / "promotion/record.zr.writing-2"};
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A failed expectation in the child would not reach the parent, so its exit status carries
        // the result.
        if (!Application::configure({.windowless = true, .dataDir = data.path()})) _exit(1);
        for (const std::string& draft : drafts) {
            fs::create_directories(fs::path(draft).parent_path());
            UnfinishedWrites::getInstance()->begin(UnfinishedWrites::kDraft, draft);
            std::ofstream(draft) << "half";
        }
        // Runs no destructors or exit handlers, so the drafts stay unfinished, and the child's
        // copy of data does not delete the folder under the parent.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // What the game did not write is kept, whatever its name.
    const std::vector<std::string> kept = {data.write("thesis.tex.writing", "the player's"),
                                           data.write("1000_canvas.png.writing", "the player's"),
                                           data.write("Pictures/share/2.png.writing", "the player's"),
                                           data.write("docs/2024/letter.writing", "the player's")};
    const auto exists = [](const std::string& path) { return fs::exists(fs::symlink_status(path)); };

    Settings running;
    // Holding the folder stands for another running game. Until it is closed, configure must fail
    // and leave the drafts alone.
    ASSERT_TRUE(running.open(data.path()));
    EXPECT_FALSE(Application::configure({.windowless = true, .dataDir = data.path()}));
    EXPECT_TRUE(std::ranges::all_of(drafts, exists)) << "another run may still be writing them";
    running.close();

    ASSERT_TRUE(Application::configure({.windowless = true, .dataDir = data.path()}));
    Settings::getInstance()->close();
    EXPECT_TRUE(std::ranges::none_of(drafts, exists));
    for (const std::string& path : kept) EXPECT_EQ(FileUtils::getInstance()->readFile(path), "the player's") << path;
}

TEST(Application, FinishesTheWorkOnItsWayBeforeItLetsGoOfTheDataFolder) {
    const TempFolder data;
    ASSERT_TRUE(Application::configure({.width = 64, .height = 64, .windowless = true, .dataDir = data.path()}));
    TestApplication application;
    WorkQueue writer;
    std::atomic<bool> wasHeldThroughout = false;
    application.onFrame = [&](float) {
        // The job tries to open the folder itself, which fails as long as the application holds
        // it. The flag starts as false, so a run that returned before the job was done would fail
        // the test as well.
        writer.post([&] {
            // As long as a photo takes, and far longer than the steps after it on the way out.
            std::this_thread::sleep_for(100ms);
            wasHeldThroughout = !Settings().open(data.path());
        });
        Application::quit();
    };
    EXPECT_EQ(application.run(), 0);
    EXPECT_TRUE(wasHeldThroughout);
}

TEST(Application, AHiddenWindowHasNoFramesAndLosesNoTime) {
    Application::configure({.width = 64, .height = 64, .windowless = true});
    TestApplication application;
    std::jthread windowManager;
    application.onFrame = [&](float dt) {
        application.story.push_back("frame");
        // The thread is started in the first frame and stays joinable even when its work is done,
        // so this tells the second frame from the first. The 300 ms for which the window was
        // hidden must not be part of dt.
        if (windowManager.joinable()) {
            EXPECT_FLOAT_EQ(dt, 1.f / 60);
            SDL_Event close{.type = SDL_QUIT};
            SDL_PushEvent(&close);
            return;
        }
        postWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        windowManager = std::jthread([] {
            std::this_thread::sleep_for(300ms);
            postWindowEvent(SDL_WINDOWEVENT_RESTORED);
        });
    };
    application.run();
    EXPECT_THAT(application.story, ElementsAre("frame", "background", "foreground", "frame"));
}

TEST(Application, AsksXWhereTheWindowIsOnlyWhileADialogCoversIt) {
    XServer x(640, 480, false);
    if (!x.started()) GTEST_SKIP() << x.reason();
    Application::configure({.width = 64, .height = 64});
    TestApplication application;
    application.onFrame = [](float) {};
    ASSERT_TRUE(application.launch());
    // The requests that the game's frames send to X, but for drawing.
    const auto requests = [&](bool covered) {
        // Comes before the first reading, so that requests made by the switch itself are not
        // counted. Ten covered frames must then send at least 10 requests, and ten uncovered ones
        // none.
        Application::setCovered(covered);
        const unsigned long before = xRequestsSent(SDL_GL_GetCurrentWindow());
        for (int frame = 0; frame < 10; ++frame) application.step(1.f / 60, false);
        return xRequestsSent(SDL_GL_GetCurrentWindow()) - before;
    };
    EXPECT_EQ(requests(false), 0u);
    EXPECT_GE(requests(true), 10u);
    EXPECT_EQ(requests(false), 0u);
    application.shutDown();
}

// Tells the story of what it was drawn, and touched, in a frame.
struct Witness : Node {
    std::vector<std::string>* story = nullptr;

    void draw(Renderer&, const Mat4&) override { story->push_back("drawn"); }
};

void postMouse(Uint32 type, int x, int y) {
    SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    SDL_PushEvent(&event);
}

TEST(Application, ACoveredWindowHasFramesAndTimeButIsNotDrawnAndHearsNoInput) {
    Application::configure({.width = 64, .height = 64, .windowless = true});
    TestApplication application;
    std::vector<std::string>& story = application.story;
    application.onLaunch = [&](Scene* scene) {
        Witness* witness = make<Witness>();
        witness->story = &story;
        scene->addChild(witness);
        TouchListener* listener = TouchListener::create();
        listener->onTouchBegan = [&](Touch*) {
            story.push_back("down");
            return true;
        };
        listener->onTouchEnded = [&](Touch*) { story.push_back("up"); };
        listener->onTouchCancelled = [&](Touch*) { story.push_back("cancelled"); };
        scene->addTouchListener(listener);
    };
    // A step reads the events, runs the frame and then draws. A press posted in frame 1 is
    // therefore heard after that frame's "drawn" and before "frame 2".
    int frame = 0;
    application.onFrame = [&](float dt) {
        story.push_back(fmt::format("frame {}", ++frame));
        EXPECT_GT(dt, 0);
        switch (frame) {
            case 1: postMouse(SDL_MOUSEBUTTONDOWN, 10, 10); break;
            // The finger that was down is lifted, and a press and a release on the dialog go nowhere.
            case 2:
                Application::setCovered(true);
                postMouse(SDL_MOUSEBUTTONUP, 10, 10);
                postMouse(SDL_MOUSEBUTTONDOWN, 20, 20);
                break;
            case 4:
                // This release is read in the next step, when the window is no longer covered.
                // Still no "up" is heard, since the first finger was cancelled and the press on
                // the dialog never became one.
                postMouse(SDL_MOUSEBUTTONUP, 20, 20);
                Application::setCovered(false);
                break;
            case 5: postMouse(SDL_MOUSEBUTTONDOWN, 30, 30); break;
            case 6: Application::quit(); break;
        }
    };
    application.run();
    EXPECT_THAT(story, ElementsAre("drawn", "frame 1", "drawn", "down", "frame 2", "cancelled", "frame 3", "frame 4",
                                   "drawn", "frame 5", "drawn", "down", "frame 6", "drawn"));
}

TEST(Application, APictureIsOfAWholeFrameEvenBeforeTheFirstAndWhileCovered) {
    Application::configure({.width = 64, .height = 48, .windowless = true});
    TestApplication application;
    LayerColor* layer = nullptr;
    std::future<std::optional<Bitmap>> early, covered;
    application.onLaunch = [&](Scene* scene) {
        // Asked before anything is drawn: the window is black, until its first frame draws the scene.
        early = std::async(std::launch::async, [] { return Application::waitForPicture(5s); });
        // Gives the other thread time to ask while the layer is not there yet. The call waits for
        // a picture, so it cannot be made on this thread, which has to draw it.
        std::this_thread::sleep_for(50ms);
        layer = LayerColor::create(kRed);
        scene->addChild(layer);
    };
    int frame = 0;
    application.onFrame = [&](float) {
        if (++frame == 3) {
            Application::setCovered(true);
            covered = std::async(std::launch::async, [] { return Application::waitForPicture(5s); });
            std::this_thread::sleep_for(50ms);
            // The colour changes after the question, while the window is not being drawn. A blue
            // answer thus proves that a frame was drawn for the picture, and that the last red one
            // was not handed out.
            layer->setColor({0, 0, 255});
        } else if (frame == 5) {
            Application::setCovered(false);
            Application::quit();
        }
    };
    application.run();
    for (auto* picture : {&early, &covered}) ASSERT_TRUE(picture->valid());
    const std::optional<Bitmap> first = early.get(), under = covered.get();
    ASSERT_TRUE(first && under);
    EXPECT_EQ(first->width, 64);
    EXPECT_EQ(first->height, 48);
    EXPECT_THAT(std::vector(first->at(5, 5), first->at(5, 5) + 4), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(std::vector(under->at(5, 5), under->at(5, 5) + 4), ElementsAre(0, 0, 255, 255));
    // Nobody waits long for a game that has closed.
    EXPECT_FALSE(Application::waitForPicture(5s));
}

TEST(Application, SaysOnceThatItCannotOpenAWindow) {
    // SDL knows no driver of this name, so no window can be opened and run gives 1.
    setenv("SDL_VIDEODRIVER", "no-such-driver", true);
    Application::configure({});
    LogCapture log;
    EXPECT_EQ(TestApplication().run(), 1);
    EXPECT_EQ(log.count("Cannot open a window"), 1);
}

}  // namespace
