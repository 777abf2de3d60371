/*
 * Fills a fresh folder for each case, asks DataFolder::choose where the game may keep its data,
 * and compares the answer with the named folder, the game's own folder inside it, or neither. The
 * helpers leave behind what a real start or a record of unfinished writes would leave, so the
 * cases rest on genuine files. The case names finish the phrase "a folder ...".
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/storage/DataFolder.h"
#include "Engine/storage/Settings.h"
#include "Engine/storage/UnfinishedWrites.h"
#include "Tests/Support/Databases.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Opening and closing the settings leaves more than settings.db behind, since one case deletes
// that file and the folder still counts as the game's. A failed ASSERT_TRUE leaves this function
// only, not the test that called it.
void startGameIn(const std::string& folder) {
    fs::create_directories(folder);
    Settings store;
    ASSERT_TRUE(store.open(folder));
    store.close();
}

// Opening and closing is enough to leave a record, with no write in between.
void writeRecord(const std::string& folder) {
    UnfinishedWrites::getInstance()->open(folder);
    UnfinishedWrites::getInstance()->close();
}

}  // namespace

TEST(DataFolder, IsTheOneNamedOnlyIfItHoldsNothingOfAnothersAndElseOneOfItsOwnInside) {
    enum Chosen { Named, Inside, None };
    const struct {
        const char* folder;
        // A plain function pointer, so the lambdas below cannot capture; what they need comes in
        // through the folder.
        void (*fill)(const TempFolder& named);
        Chosen chosen;
    } cases[] = {
        {"missing", [](const TempFolder& named) { fs::remove(named.path()); }, Named},
        {"empty", [](const TempFolder&) {}, Named},
        {"of an earlier start", [](const TempFolder& named) { startGameIn(named.path()); }, Named},
        {"of an earlier start, its store gone",
         [](const TempFolder& named) {
             startGameIn(named.path());
             fs::remove(named / "settings.db");
             // These notes alone would send the game inside, as a later case shows. Here the
             // traces of the earlier start outweigh them.
             named.write("notes.txt", "the player's");
         },
         Named},
        {"with a record of unfinished writes",
         [](const TempFolder& named) {
             writeRecord(named.path());
             named.write("notes.txt", "the player's");
         },
         Named},
        {"with only a damaged saved game", [](const TempFolder& named) { named.write("settings.db", "xxxx"); }, Named},
        {"of an earlier start, another program's database at the store's name",
         [](const TempFolder& named) {
             // The earlier start counts for more than the foreign database that now has the
             // store's name.
             startGameIn(named.path());
             fs::remove(named / "settings.db");
             writeAnotherProgramsDatabase(named / "settings.db");
         },
         Named},
        // Where no copy could be the game's, nothing of it could be saved.
        {"with only another program's database, with a journal to roll back",
         [](const TempFolder& named) { plantDatabaseWithJournalToRollBack(named / "settings.db"); }, Inside},
        {"with another program's database at the spare's name",
         [](const TempFolder& named) { writeAnotherProgramsDatabase(named / "settings-spare.db"); }, Inside},
        {"with a record of unfinished writes and another program's databases at both names",
         [](const TempFolder& named) {
             // The record alone would be enough to choose the named folder, but with both database
             // names taken by another program there is no place left for the store.
             writeRecord(named.path());
             writeAnotherProgramsDatabase(named / "settings.db");
             writeAnotherProgramsDatabase(named / "settings-spare.db");
         },
         Inside},
        {"of the player's", [](const TempFolder& named) { named.write("notes.txt", "the player's"); }, Inside},
        {"of the player's with another's saved game",
         [](const TempFolder& named) {
             // The same damaged file on its own leads to the named folder. The file beside it is
             // what makes the folder the player's.
             named.write("settings.db", "xxxx");
             named.write("settings.db.txt", "the player's");
         },
         Inside},
        {"of the player's, where the game has its folder",
         [](const TempFolder& named) {
             named.write("notes.txt", "the player's");
             // An inner folder that already holds an earlier start is used again, unlike one in
             // which the player keeps things.
             startGameIn(named / DataFolder::kOwnFolder);
         },
         Inside},
        {"of the player's, with an empty folder of the game's name",
         [](const TempFolder& named) {
             named.write("notes.txt", "the player's");
             fs::create_directory(named / DataFolder::kOwnFolder);
         },
         Inside},
        {"of the player's, who keeps things in a folder of the game's name",
         [](const TempFolder& named) { named.write(std::string(DataFolder::kOwnFolder) + "/notes.txt", ""); }, None},
        {"of the player's, with a file of the game's folder's name",
         [](const TempFolder& named) { named.write(DataFolder::kOwnFolder, ""); }, None},
    };
    for (const auto& c : cases) {
        const TempFolder named;
        c.fill(named);
        const std::string inside = named / DataFolder::kOwnFolder;
        // Looked up before the choice, because choosing may create the inner folder.
        const bool hadInside = fs::exists(inside);
        const auto chosen = DataFolder::choose(named.path());
        const Chosen expected = c.chosen;
        if (expected == None) {
            EXPECT_EQ(chosen, std::nullopt) << c.folder;
        } else {
            EXPECT_EQ(chosen, expected == Named ? named.path() : inside) << c.folder;
            // The chosen folder must exist afterwards, even in the case where it was missing. The
            // fallback turns an absent answer into a failed check instead of an exception.
            EXPECT_TRUE(fs::is_directory(chosen.value_or(""))) << c.folder;
        }
        // When the inner folder is not the answer, choosing must neither create it nor take it
        // away.
        if (expected != Inside) {
            EXPECT_EQ(fs::exists(inside), hadInside) << c.folder;
        }
    }
}
