/*
 * Checks the file helpers and the property list code against real files in temporary folders. The
 * asset root and search paths belong to the one shared FileUtils instance and no test resets them,
 * so they are still set when a later test in the same process reads through it. The write tests
 * put an obstacle in place, write, and then read back both the target and whatever must have
 * stayed untouched. The property list tests cover a round trip and the refusal of broken input.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "Engine/storage/FileUtils.h"
#include "Engine/storage/PropertyList.h"
#include "Tests/Support/BlockedWrites.h"
#include "Tests/Support/Capabilities.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using testing::ElementsAre;

namespace {

TEST(FileUtils, FindsAnAssetByTheCurrentSearchPathsAndNotesWhatIsMissing) {
    const TempFolder assets;
    assets.write("en/a.txt", "English");
    assets.write("zh/a.txt", "Chinese");
    assets.write("shared/a.txt", "shared");
    assets.write("shared/csb/b.txt", "layout");
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(assets.path());

    // Order decides: a.txt stands under both paths, and the earlier one wins. zh is not among
    // them, so zh/a.txt can only be found from the asset root itself.
    files->setSearchPaths({"en", "shared"});
    EXPECT_EQ(files->readFile("a.txt"), "English");
    EXPECT_EQ(files->readFile("zh/a.txt"), "Chinese");
    EXPECT_FALSE(files->isFileExist("b.txt"));
    // A folder is not a file, so reading it gives nothing and notes the name as missing.
    EXPECT_EQ(files->readFile("csb"), std::nullopt);

    // a.txt was already found under en, so a location remembered from then must not outlive the
    // change of paths.
    files->setSearchPaths({"zh", "shared"});
    files->addSearchPath("shared/csb");
    EXPECT_EQ(files->readFile("a.txt"), "Chinese");
    EXPECT_EQ(files->readFile("b.txt"), "layout");
    // The earlier isFileExist("b.txt") also found nothing, but asking leaves no note; only the
    // failed read does.
    EXPECT_THAT(files->getMissingFiles(), ElementsAre("csb"));
}

TEST(FileUtils, AFailedWriteKeepsTheOldFile) {
    const TempFolder folder;
    const std::string path = folder.write("index", "old");
    blockWrites(path);

    EXPECT_FALSE(FileUtils::writeFile(path, "new"));
    EXPECT_EQ(FileUtils::getInstance()->readFile(path), "old");
    unblockWrites(path);
    EXPECT_TRUE(FileUtils::writeFile(path, "new"));
    EXPECT_EQ(FileUtils::getInstance()->readFile(path), "new");
}

TEST(FileUtils, AWriteLeavesWhatStandsAtTheDraftsNameAsItIsAndGoesBesideIt) {
    namespace fs = std::filesystem;
    const struct {
        const char* planted;
        void (*plant)(const fs::path& target, const fs::path& draft);
        // What the file in the other folder must read afterwards, or nullopt where there must
        // still be none.
        std::optional<std::string> leftElsewhere;
    } cases[] = {
        {"a link to a file elsewhere", [](auto& target, auto& draft) { fs::create_symlink(target, draft); }, "keep"},
        {"a link to a missing file elsewhere",
         [](auto& target, auto& draft) {
             // With its target gone the link dangles, and a write that followed it would create
             // the file elsewhere.
             fs::remove(target);
             fs::create_symlink(target, draft);
         },
         std::nullopt},
        {"a second name of a file elsewhere", [](auto& target, auto& draft) { fs::create_hard_link(target, draft); },
         "keep"},
        {"a file of the player's", [](auto&, auto& draft) { std::ofstream(draft) << "the player's"; }, "keep"},
        {"a folder of the player's", [](auto&, auto& draft) { fs::create_directories(draft / "inside"); }, "keep"},
    };
    for (const auto& c : cases) {
        const TempFolder data, elsewhere;
        const std::string path = data.write("index", "old");
        const fs::path target = elsewhere.write("precious", "keep");
        const fs::path draft = path + ".writing";
        c.plant(target, draft);
        // symlink_status does not follow links, so a link replaced by a plain file shows as a
        // change of type.
        const auto plantedStatus = fs::symlink_status(draft);
        const auto plantedBytes = FileUtils::getInstance()->readFile(draft);

        EXPECT_TRUE(FileUtils::writeFile(path, "new")) << c.planted;
        EXPECT_EQ(FileUtils::getInstance()->readFile(path), "new") << c.planted;
        EXPECT_EQ(fs::symlink_status(draft).type(), plantedStatus.type()) << c.planted;
        EXPECT_EQ(FileUtils::getInstance()->readFile(draft), plantedBytes) << c.planted;
        EXPECT_EQ(FileUtils::getInstance()->readFile(target), c.leftElsewhere) << c.planted;
        // The draft with the next name, numbered 1, must not be left behind either.
        EXPECT_FALSE(fs::exists(FileUtils::draftPath(path, 1))) << c.planted;
    }
}

// Only what the permissions keep from a player counts. Nothing else there is opened, so a pipe cannot make it block.
TEST(FileUtils, TellsAFileThatMayNotBeReadFromOneThatIsMissingOrNoFile) {
    namespace fs = std::filesystem;
    enum Kind { File, FileInFolder, Pipe, Folder, Missing };
    const struct {
        const char* name;
        Kind kind;
        fs::perms permissions;
        bool forbidden;
    } cases[] = {
        {"readable", File, fs::perms{0644}, false},
        {"read-only", File, fs::perms{0444}, false},
        {"write-only", File, fs::perms{0200}, true},
        {"closed", File, fs::perms{0}, true},
        {"in a closed folder", FileInFolder, fs::perms{0600}, true},
        {"a pipe", Pipe, fs::perms{0}, false},
        {"a folder", Folder, fs::perms{0}, false},
        {"missing", Missing, fs::perms{0}, false},
    };
    const TempFolder folder;
    const auto pathOf = [&](const auto& c) { return folder / c.name + (c.kind == FileInFolder ? "/file" : ""); };
    for (const auto& c : cases) {
        if (c.kind == Missing) continue;
        if (c.kind == File) folder.write(c.name, "x");
        if (c.kind == FileInFolder) folder.write(c.name + std::string("/file"), "x");
        if (c.kind == Pipe) mkfifo((folder / c.name).c_str(), 0600);
        if (c.kind == Folder) fs::create_directory(folder / c.name);
        // For a file in a folder this closes the folder, so it must come after the file is
        // written. 0600 lacks the search bit, which puts the file out of reach whatever its own
        // permissions are.
        fs::permissions(folder / c.name, c.permissions);
    }

    const auto look = [&] {
        // A process with root's capabilities reads files whatever their permissions, so they are
        // dropped first, in the child that EXPECT_EXIT starts.
        if (!dropCapabilities()) _exit(100);
        int wrong = 0;
        // The shift is the case's index: if "closed" (3) and "a pipe" (5) were wrong, the code
        // would be 8 + 32 = 40. An exit code keeps eight bits, which the eight cases fill.
        for (const auto& c : cases) wrong |= (FileUtils::isForbidden(pathOf(c)) != c.forbidden) << (&c - cases);
        _exit(wrong);
    };
    EXPECT_EXIT(look(), testing::ExitedWithCode(0), "") << "each bit of the code is a case that was told wrongly";
    for (const auto& c : cases)
        if (c.kind != Missing) fs::permissions(folder / c.name, fs::perms{0700});
}

TEST(PropertyList, ReadsBackWhatItWrote) {
    const TempFolder folder;
    // Markup characters, text beyond ASCII and an empty key must survive escaping. -0.125 is exact
    // in binary, so it can be compared for equality.
    const Value photo =
        ValueMap{{"name", "<蛋糕> & \"tea\""}, {"id", 10100}, {"scale", -0.125}, {"new", true}, {"", ""}};
    const Value root = ValueMap{{"photos", ValueVector{photo, false, ValueVector{}, ValueMap{}}}};

    ASSERT_TRUE(writePropertyList(folder / "list", root));
    EXPECT_EQ(readPropertyList(folder / "list"), root);
}

TEST(PropertyList, AMalformedFileGivesNullAndOneLineNamingIt) {
    std::string deep;
    // Well-formed, but nested 1000 deep: the reader must give up with null rather than exhaust the
    // stack.
    for (int i = 0; i < 1000; ++i) deep = "<array>" + deep + "</array>";
    const std::string cases[] = {"",
                                 "\xff\xfe\x01",
                                 "<html/>",
                                 "<plist><dict><key>a</key><string>b</str",
                                 "<plist><dict><key>a</key></dict></plist>",
                                 "<plist><dict><string>a</string><true/></dict></plist>",
                                 "<plist>" + deep + "</plist>"};
    const TempFolder folder;
    for (const std::string& text : cases) {
        // A fresh capture for each text, so that one case's line is not counted for the next.
        const LogCapture log;
        EXPECT_TRUE(readPropertyList(folder.write("bad.plist", text)).isNull()) << text;
        EXPECT_EQ(log.count("bad.plist"), 1) << text;
    }
}

}  // namespace
