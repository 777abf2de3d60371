/*
 * Checks what the game gets when it asks its host for consent, notices, folders, asset lists,
 * touches and pictures saved or shared. The fixture holds the objects that the game calls and a
 * small picture; a test makes its requests and then compares the dialogs, settings, callbacks and
 * files that result. Two tests instead ask the probes which folders the host would choose for a
 * given environment. One test runs the program again under several locales to repeat another test
 * there.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "Classes/KivraFramework/CrossPlatformAPI/privacy/ZRPrivacyManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/social/BVSocialNetwork.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/android/SystemFunctionManager.h"
#include "Classes/KivraFramework/Localization.h"
#include "Classes/KivraFramework/Util/FileUtility.h"
#include "Engine/core/Clock.h"
#include "Engine/platform/Application.h"
#include "Engine/render/Image.h"
#include "Engine/storage/Settings.h"
#include "Tests/Host/Hosted.h"
#include "Tests/Support/Locales.h"
#include "Tests/Support/Program.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Services : Hosted {
    BVSystemFunction system;
    SystemFunctionManager& manager = *SystemFunctionManager::getInstance();
    ZRPrivacyManager& privacy = *ZRPrivacyManager::getInstance();
    // Held by a RefPtr for the whole test, because some tests hand the same picture over more than
    // once.
    const RefPtr<Image> picture = Image::create(Bitmap(2, 3));
};

TEST_F(Services, ConsentIsAskedOnceAndItsCallbackRunsOnce) {
    int accepted = 0;
    // A run adds one only if onGameThread() is false at that moment, so the total checks both how
    // often the callback ran and where.
    EXPECT_TRUE(privacy.showLoginPrivacyDialog([&] { accepted += !onGameThread(); }));
    // The first request is still unanswered here. A second one must return false and add no
    // dialog, which the single element expected below confirms.
    EXPECT_FALSE(privacy.showLoginPrivacyDialog());
    EXPECT_THAT(dialogs(), ElementsAre(HasSubstr("nothing is sent")));
    probes.call("reportConsent");
    EXPECT_EQ(accepted, 1);

    // The consent given above must still hold when another host is opened on the same data folder.
    const JavaHost nextRun(data.path());
    EXPECT_FALSE(privacy.showLoginPrivacyDialog());
}

TEST_F(Services, EachRequestShowsItsDialog) {
    // The first two Chinese messages must come out as English notices with wording of their own.
    // 别的话 stands for a message with no such replacement: it is shown as given, even with a null
    // second argument.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { privacy.showPrivacyDetail(); }, "no tracking"},
        {[&] { privacy.showUserProtocolDetail(); }, "free to play"},
        {[&] { privacy.showKidsPrivacyDetail(); }, "never asks for your name"},
        {[&] { privacy.showKidsUserProtocolDetail(); }, "Ask a grown-up"},
        {[&] { system.showPrivacy(); }, "no tracking"},
        {[&] { system.popAlertDialog("保存成功!", ""); }, "Your photo is saved in your pictures!"},
        {[&] { system.popAlertDialog("视频暂时无法播放，请稍后再试！", ""); }, "No video is ready"},
        {[&] { system.popAlertDialog("别的话", nullptr); }, "别的话"},
        {[&] { manager.makeToast("toast"); }, "toast"},
        {[&] { system.rateUs(); }, "no app store"},
        {[&] { system.goToStoreAndRateUs(); }, "no app store"},
        {[&] { system.showMoreGame(); }, "no app store"},
        {[&] { system.showPromotionDetail("other.app"); }, "no app store"},
        {[&] { system.contactUs(); }, "Mail cannot"},
        {[&] { system.sendEmail("a", "b"); }, "Mail cannot"},
        {[&] { system.sendEmailAndFilePic("a", "b", "c"); }, "Mail cannot"},
        {[&] { manager.sendEmailAndAssetPic("a", "b", "c"); }, "Mail cannot"},
    };
    for (const auto& [request, words] : cases) {
        request();
        // Exactly one dialog is expected per request, so dialogs() must also forget what it
        // returns, or the second case would already find two.
        EXPECT_THAT(dialogs(), ElementsAre(HasSubstr(words)));
    }
}

TEST_F(Services, TheExitAlertSpeaksThePlayersLanguageAndQuitsOnlyOnConfirm) {
    system.popAlertDialog("确认退出游戏吗？", "取消");
    EXPECT_THAT(dialogs(), ElementsAre("Do you want to leave the game?"));
    // The unconfirmed alert is tried first, so that this false cannot be confused with the state
    // after a confirmed one.
    EXPECT_FALSE(Application::isQuitting());

    kivraFramework::Localization::getInstance()->setLanguage("zh");
    host.setConfirmsExit(true);
    system.popAlertDialog("确认退出游戏吗？", "取消");
    EXPECT_THAT(dialogs(), ElementsAre("确认退出游戏吗？"));
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(Services, TheStorePageResultComesBackToTheLastCallbackGiven) {
    int results = 0;
    system.go2MarketDetail([&] { results += !onGameThread(); });
    // A null callback does not replace the one before it. Both requests report to the first
    // lambda, which makes 2 after the frame.
    system.go2MarketDetail(nullptr);
    frame();
    EXPECT_EQ(results, 2);
}

TEST_F(Services, AssetFoldersAreListedButNothingOutsideThem) {
    // The names come joined by commas, with the two expected here next to each other.
    EXPECT_THAT(system.getJointFilesNameAtPath("res-normal/config"),
                HasSubstr("cake_config.csv,cake_decorate_data.csv"));
    EXPECT_GT(system.listAssetFiles("res-normal/config"), 2);
    // One folder that does not exist and three ways out: straight up, up by way of a real asset
    // folder, and an absolute path. The third enters res-normal, returns to the root with the
    // first \"..\" and leaves it with the second. A refusal is a count of 0.
    for (const char* path : {"none", "..", "res-normal/../..", "/etc"})
        EXPECT_EQ(system.listAssetFiles(path), 0) << path;
}

TEST_F(Services, FileUtilityLooksInTheSharedAssetsUnlessThePathSaysSo) {
    const auto tables = FileUtility::getFilesNameAtPath("config");
    EXPECT_THAT(tables, testing::Contains("oven_config.csv"));
    // A bare \"config\" and the full \"res-normal/config\" must name the same folder.
    EXPECT_EQ(FileUtility::getFilesNameAtPath("res-normal/config"), tables);
    // The count takes in files of other kinds than images: it equals the whole list, which holds
    // oven_config.csv.
    EXPECT_EQ(FileUtility::getImgFileCount("res-normal/config"), std::ssize(tables));
    // A missing folder gives a list of one empty string, not an empty list, so callers cannot test
    // for it with empty().
    EXPECT_THAT(FileUtility::getFilesNameAtPath("none"), ElementsAre(""));
    EXPECT_EQ(FileUtility::getStoragePath(), data / "Pictures");
}

TEST_F(Services, TheUsersFoldersFollowTheDesktopButNoRelativePath) {
    // Relative paths would be taken from the working folder, so that each would show another game.
    const std::string home = data / "home", elsewhere = data / "elsewhere";
    // Only this settings folder has the file that renames Pictures to Photos. The last case points
    // XDG_CONFIG_HOME at a folder without one and so gets the plain Pictures.
    data.write("home/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Photos\"\n");
    // The probe answers with two lines: the folder for saves, then the one for pictures.
    const std::string usual = home + "/.local/share/cake-shop\n" + home + "/Photos/Cake Shop";
    const struct {
        TextMap environment;
        std::string folders;
    } cases[] = {
        {{{"HOME", home}}, usual},
        {{{"HOME", home}, {"XDG_DATA_HOME", "saves"}, {"XDG_CONFIG_HOME", "settings"}}, usual},
        {{{"HOME", "."}}, usual},
        {{{"HOME", "someone"}, {"XDG_DATA_HOME", ""}}, usual},
        {{{"HOME", home}, {"XDG_DATA_HOME", elsewhere}, {"XDG_CONFIG_HOME", elsewhere}},
         elsewhere + "/cake-shop\n" + home + "/Pictures/Cake Shop"},
    };
    for (const auto& c : cases) {
        // The home passed as the last argument is what the host falls back on when HOME is
        // relative, as with \".\" and \"someone\".
        EXPECT_EQ(probes.call<std::string>("userFolders", c.environment, home), c.folders)
            << testing::PrintToString(c.environment);
    }
}

TEST_F(Services, OnlyARegularFileIsReadForTheDesktopsFolders) {
    // Opening a pipe would wait for a writer for ever, and a device may never end. Should the host open the pipe, a
    // writer is there to tell it of another folder, so that the fault shows as a wrong answer and not as a hang.
    const std::string home = data / "home", config = home + "/.config/user-dirs.dirs";
    const std::string usual = home + "/.local/share/cake-shop\n" + home + "/Pictures/Cake Shop";
    // Kept outside home, because home is deleted before each case and the link must still lead to
    // a file.
    const std::string followed = data.write("dirs", "XDG_PICTURES_DIR=\"$HOME/Photos\"\n");
    const auto make = [&](const char* kind) {
        std::filesystem::create_directories(home + "/.config");
        const std::string_view is = kind;
        if (is == "pipe") {
            EXPECT_EQ(mkfifo(config.c_str(), 0600), 0);
        }
        if (is == "folder") std::filesystem::create_directory(config);
        if (is == "device") std::filesystem::create_symlink("/dev/zero", config);
        if (is == "broken link") std::filesystem::create_symlink(data / "none", config);
        if (is == "link to a file") std::filesystem::create_symlink(followed, config);
    };
    const std::pair<const char*, std::string> cases[] = {
        {"pipe", usual},
        {"device", usual},
        {"folder", usual},
        {"broken link", usual},
        {"link to a file", home + "/.local/share/cake-shop\n" + home + "/Photos/Cake Shop"},
    };
    for (const auto& [kind, folders] : cases) {
        // Clears what the last case left at the config path, since mkfifo and the calls that
        // create links fail on a name in use. Links are removed themselves, not what they point
        // to, so /dev/zero and the followed file stay.
        std::filesystem::remove_all(home);
        make(kind);
        std::atomic<bool> answered = false;
        // A thread starts for every kind, but for those other than the pipe its loop ends at once.
        std::thread writer([&, isPipe = std::string_view(kind) == "pipe"] {
            while (isPipe && !answered) {
                // Without O_NONBLOCK this open would wait for a reader, which a correct host never
                // becomes, and the join below would hang. With it, open fails while nobody reads,
                // and the loop tries again after 10 milliseconds.
                const int pipe = open(config.c_str(), O_WRONLY | O_NONBLOCK);
                if (pipe < 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    continue;
                }
                const std::string_view elsewhere = "XDG_PICTURES_DIR=\"/the/pipe/was/read\"\n";
                EXPECT_GT(write(pipe, elsewhere.data(), elsewhere.size()), 0);
                close(pipe);
                return;
            }
        });
        EXPECT_EQ(probes.call<std::string>("userFolders", TextMap{{"HOME", home}}, home), folders) << kind;
        // Must come before the join: when the host leaves the pipe alone, this flag is the only
        // thing that ends the writer's loop.
        answered = true;
        writer.join();
    }
}

TEST_F(Services, ASecondFingerCountsOnlyOnceTheGameAsksForIt) {
    int landings = 0;
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch*) { return ++landings; };
    stage.scene()->addTouchListener(listener);
    // The round with one finger comes first, because the setting is switched on here and not off
    // again.
    for (const bool multiple : {false, true}) {
        if (multiple) system.setMultipleTouchEnabled(true);
        EXPECT_EQ(system.isMultipleTouchEnabled(), multiple);
        landings = 0;
        for (const int finger : {0, 1}) stage.input().touchBegan(finger, {});
        // Ends this round's touches, so that the next round starts with no finger down.
        stage.input().cancelAllTouches();
        EXPECT_EQ(landings, multiple ? 2 : 1);
    }
}

TEST_F(Services, TwoPicturesSavedInOneMillisecondAreBothKept) {
    Clock::set(1000);
    // Both saves happen at the same clock time. The first takes 1000000 as its name, and the
    // second, finding that taken, moves on to 1000001.
    for (const char* name : {"1000000.png", "1000001.png"}) {
        const std::string path = data / "Pictures/default/" + name;
        std::string pathInCallback;
        // The callback must run before saveToAlbum returns, as its result is compared straight
        // afterwards, and the setting must already hold the new path when it runs.
        system.saveToAlbum(
            picture,
            [&](bool saved) { pathInCallback = saved ? Settings::getInstance()->getString("ShareAndroid") : ""; },
            "default");
        EXPECT_EQ(pathInCallback, path);
        ASSERT_NE(Image::createWithFile(path), nullptr);
    }
}

TEST_F(Services, SharingTellsWhereThePictureIsAndReportsToACallbackThatClearsItself) {
    BVSocialNetwork& social = *BVSocialNetwork::getInstance();
    std::string reports;
    // Fifty characters are more than the usual standard libraries store inside a string object, so
    // note has memory of its own. It is read after the callback has cleared itself, which works
    // only if the caller keeps the function alive until it returns.
    social.setOnSocialNeworkResult([&, note = std::string(50, 'x')](int) {
        social.setOnSocialNeworkResult(nullptr);
        if (!onGameThread()) reports += note;
    });
    social.shareWithImage(picture);
    social.shareWithImage(picture);
    // In a data folder that the player named, the folder where the file is by its path, in the player's language,
    // and the file's name on a line of its own.
    const std::string folder = data / "Pictures/share";
    const auto told = AllOf(HasSubstr("It is in this folder:\n" + folder + "\n"), EndsWith(".png"));
    EXPECT_THAT(dialogs(), ElementsAre(told, told));
    // Two shares but only one report: the second finds no callback. Had the clearing failed, there
    // would be 100 letters.
    EXPECT_EQ(reports, std::string(50, 'x'));

    kivraFramework::Localization::getInstance()->setLanguage("zh");
    social.shareWithImage(picture);
    EXPECT_THAT(dialogs(), ElementsAre(AllOf(HasSubstr("它在这个文件夹里：\n" + folder + "\n"), EndsWith(".png"))));
}

// Also run under other locales, by the test after it.
TEST_F(Services, APictureIsSavedAndSharedWhereTheHostNamesItWhateverTheLettersInItsPath) {
    const std::string folder = data / kAccented;
    JavaHost accented(folder, PROBES_JAR);
    BVSocialNetwork::getInstance()->shareWithImage(picture);
    // The host has to finish its pending work before its dialogs are taken.
    accented.settle();
    // In a data folder that the player named, the notice names the folder by its path. Where the locale's character
    // set is not UTF-8, the letters beyond ASCII read as that set reads their bytes.
    EXPECT_THAT(accented.takeDialogs(),
                ElementsAre(AllOf(HasSubstr("It is in this folder:\n"), HasSubstr("teau shop/Pictures/share\n"))));
    const std::string shared = Settings::getInstance()->getString(KEY_SHARE_PATH);
    EXPECT_THAT(shared, testing::StartsWith(folder + "/Pictures/share/"));
    // The stored path must match the name on the disk byte for byte, or no file would be found
    // under it.
    EXPECT_TRUE(std::filesystem::is_regular_file(shared)) << shared;
}

TEST(ServicesUnderALocale, APictureIsSavedAndSharedWhereTheHostNamesIt) {
    const TempFolder folder;
    const std::string locales = makeLocales(folder);
    if (locales.empty()) GTEST_SKIP() << kNoLocales;
    for (const char* locale : {"en_US.ISO-8859-1", "C.UTF-8", "fr_FR.UTF-8", "C"}) {
        // A new process has the locale variables in place from its start. The filter must repeat
        // the test's full name: by default GoogleTest reports success when a filter matches
        // nothing. LC_ALL and LC_CTYPE are given no value because either would take precedence
        // over LANG.
        const Finished run = runProgram(
            {"/proc/self/exe",
             "--gtest_filter=Services.APictureIsSavedAndSharedWhereTheHostNamesItWhateverTheLettersInItsPath"},
            {.environment =
                 {{"LANG", locale}, {"LOCPATH", locales}, {"LC_ALL", std::nullopt}, {"LC_CTYPE", std::nullopt}},
             .joinErrors = true});
        EXPECT_EQ(run.status, 0) << locale << "\n" << run.output;
    }
}

TEST_F(Services, WithNoStorageNothingIsSavedSharedOrMadeAtTheRoot) {
    // A plain file under this name keeps the pictures folder from being created, which leaves the
    // game without storage.
    data.write("Pictures", "a file in the way");
    // With an empty storage path, this "folder" would be a path from the root.
    const std::string rootFolder = data / "made";
    // Starts as true, so that the check passes only if the callback really ran and reported false.
    bool saved = true;
    // Dropping the first slash turns /tmp/x/made into tmp/x/made. Joined to an empty storage path
    // by a slash, it would be /tmp/x/made again, a place inside the test's own folder where a
    // wrongly made folder would show.
    system.saveToAlbum(
        picture, [&](bool result) { saved = result; }, rootFolder.substr(1));
    EXPECT_FALSE(saved);
    EXPECT_FALSE(std::filesystem::exists(rootFolder));

    BVSocialNetwork::getInstance()->shareWithImage(picture);
    EXPECT_THAT(dialogs(), IsEmpty());
}

}  // namespace
