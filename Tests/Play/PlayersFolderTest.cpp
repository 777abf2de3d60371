// A folder of the player's own as the data folder: the game keeps its files in a folder of its own inside it, and
// changes nothing else there, whatever the names.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>

#include "Classes/Decoration/Album/UserCakeStorageManager.h"
#include "Engine/storage/DataFolder.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"
#include "Engine/storage/SettingsFile.h"
#include "Engine/storage/UnfinishedWrites.h"
#include "Tests/Support/Databases.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/drive/bot/Player.h"

using namespace engine;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

using Manifest = std::map<std::string, std::string>;

// Every entry below the folder, with links never followed, by its path: its kind, its permissions, and for a file its
// length and a digest of its bytes, for a link where it leads. Whatever lies below `skipped` is left out.
Manifest manifestOf(const fs::path& folder, const fs::path& skipped = {}) {
    Manifest entries;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->path() == skipped) {
            entry.disable_recursion_pending();
            continue;
        }
        const fs::file_status status = fs::symlink_status(entry->path());
        std::string held = std::to_string(static_cast<int>(status.type())) + " " +
                           std::to_string(static_cast<int>(status.permissions()));
        if (fs::is_regular_file(status)) {
            const std::string bytes = FileUtils::getInstance()->readFile(entry->path()).value();
            held += " " + std::to_string(bytes.size()) + " bytes " + std::to_string(std::hash<std::string>()(bytes));
        }
        if (fs::is_symlink(status)) held += " -> " + fs::read_symlink(entry->path()).string();
        entries[fs::relative(entry->path(), folder)] = held;
    }
    return entries;
}

// Home, Documents or Pictures: the names of the game's files among the player's own.
void fillWithThePlayersFiles(const TempFolder& folder) {
    for (const char* name :
         {"thesis.tex.writing", "docs/2024/letter.writing", "cat_canvas.png", "family_thumbnail.png", "1000_canvas.png",
          "1000_thumbnail.png", "materialImage.png", "CakeDataStoreFile.zr", "project.writing/main.c",
          "Pictures/holiday.png", "Pictures/default/beach.png", "Pictures/share/1000.png.writing",
          "promotion/record.zr", "unfinished-writes", "settings.db.damaged-1"})
        folder.write(name, std::string("the player's ") + name);
    writeAnotherProgramsDatabase(folder / "settings.db");
    fs::create_symlink("/nowhere/at/all", folder / "settings-spare.db");
    mkfifo((folder / "pipe").c_str(), 0600);
    fs::permissions(folder / "thesis.tex.writing", fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(folder / "docs", fs::perms::owner_all);
}

// A start, a day of play, and another start, which is when what a stopped run left is cleared away. The game plays on
// from where it was, and nothing is told.
void playADay(const std::string& dataDir) {
    inOwnProcess([&] {
        drive::Driver game({.dataDir = dataDir});
        const int day = std::max(Settings::getInstance()->getInt("THIS_DAY_KEY"), 1);
        drive::Player(game, drive::Player::Way::Bake).finishDay();
        UserCakeStorageManager::getInstance()->finishWrites();
        EXPECT_EQ(Settings::getInstance()->getInt("THIS_DAY_KEY"), day + 1);
        game.frames();
        game.host().takeDialogs();
    });
    inOwnProcess([&] {
        drive::Driver game({.dataDir = dataDir});
        game.frames(30);
        EXPECT_FALSE(UserCakeStorageManager::getInstance()->getCakeDatas().empty());
        EXPECT_THAT(game.host().takeDialogs(), IsEmpty());
    });
}

}  // namespace

TEST(PlayersFolder, IsLeftAsItWasWhetherNamedOrReachedThroughALink) {
    const struct {
        const char* way;
        bool throughALink;
    } cases[] = {{"named by --data-dir", false}, {"as the usual data folder, a link to it", true}};
    for (const auto& c : cases) {
        const TempFolder players, home;
        fillWithThePlayersFiles(players);
        const Manifest before = manifestOf(players.path());
        std::string dataDir = players.path();
        if (c.throughALink) {
            dataDir = home / ".local/share/cake-shop";
            fs::create_directories(fs::path(dataDir).parent_path());
            fs::create_directory_symlink(players.path(), dataDir);
        }

        playADay(dataDir);
        const fs::path own = players / DataFolder::kOwnFolder;
        EXPECT_EQ(manifestOf(players.path(), own), before) << c.way;
        EXPECT_TRUE(SettingsFile::isOwnStore(own / "settings.db")) << c.way;
        EXPECT_TRUE(fs::exists(own / "materialImage.png")) << c.way;
    }
}

// Earlier versions kept no record of their writes: the store in a folder is what tells that it is the game's.
TEST(PlayersFolder, TheGamesOwnFolderOfAnEarlierStartPlaysOnWithNoNotice) {
    const TempFolder data;
    inOwnProcess([&] {
        drive::Driver game({.dataDir = data.path()});
        drive::Player(game, drive::Player::Way::Bake).finishDay();
    });
    fs::remove(data / UnfinishedWrites::kFileName);
    const std::size_t files = manifestOf(data.path()).size();

    playADay(data.path());
    EXPECT_FALSE(fs::exists(data / DataFolder::kOwnFolder));
    EXPECT_GE(manifestOf(data.path()).size(), files);
}
