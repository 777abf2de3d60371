/*
 * Checks that the photo album keeps its index and its pictures in step through failed writes,
 * damaged files, exits and kills. A stored photo is listed at once, while its two pictures and the
 * index are written on another thread; finishWrites waits for that, so the tests call it before
 * they look at the folder. A new UserCakeStorageManager then reads the index back as the next run
 * would. All runs share one sandbox folder, and the record of unfinished writes has to be opened
 * before an album is made, as it tells which leftovers may be removed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <set>

#include "Classes/Decoration/Album/UserCakeStorageManager.h"
#include "Engine/core/Clock.h"
#include "Engine/render/Image.h"
#include "Engine/storage/PropertyList.h"
#include "Engine/storage/UnfinishedWrites.h"
#include "Tests/Support/BlockedWrites.h"
#include "Tests/Support/Capabilities.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Sandbox.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::string kIndex = "CakeDataStoreFile.zr";
constexpr int kCake = 10100;
constexpr int kOtherCake = 10200;

using Ids = std::vector<std::string>;

// Each UserCakeStorageManager that a test makes stands for one run of the game.
class PhotoStore : public testing::Test {
protected:
    // Photo ids come from the clock's seconds, so a fixed clock makes them predictable: the first
    // photo gets 1000. The folder and image members are ready before this body runs.
    PhotoStore() {
        Clock::set(1000);
        startRun();
    }

    // What a start does before the album is made: it takes the record of the writes that the last run left unfinished.
    void startRun() const { UnfinishedWrites::getInstance()->open(folder.path()); }

    // The same image serves as canvas and thumbnail, as the tests tell the two files apart by
    // name.
    bool store(UserCakeStorageManager& album, int cakeId = kCake) { return album.storeCakeImage(cakeId, image, image); }

    // Keeps the album's own order, newest first, so that comparisons check the order as well.
    static Ids idsOf(const UserCakeStorageManager& album, int cakeId = kCake) {
        Ids ids;
        for (const auto& photo : album.getDatasByReferenceCakeId(cakeId)) ids.push_back(photo->getDataId());
        return ids;
    }

    // The record of unfinished writes is the game's own business.
    std::set<std::string> files() const {
        // Names alone are enough to reveal a stray draft, a lost picture or an index set aside.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) names.insert(entry.path().filename());
        names.erase(UnfinishedWrites::kFileName);
        return names;
    }

    // The index holds bare file names, not paths; the album joins them to its folder when it reads
    // them.
    static Value entry(const std::string& canvas, const std::string& thumbnail = "t.png") {
        return ValueMap{
            {"KEY_CANVAS_FILE_PATH", canvas}, {"KEY_THUMBNAIL_FILE_PATH", thumbnail}, {"KEY_REFERENCE_CAKEID", kCake}};
    }

    Sandbox folder;
    RefPtr<Image> image = Image::create(Bitmap(8, 8));
};

}  // namespace

TEST_F(PhotoStore, KeepsTheSixNewestOfACakeWhateverTheClockDoes) {
    UserCakeStorageManager album;
    EXPECT_FALSE(album.existNewCakePhoto());
    // Trimming counts per cake, so this photo must outlast the seven of the first cake.
    store(album, kOtherCake);
    // The same second twice, ids of more digits, one beyond 32 bits, and a clock that is put back.
    for (const std::int64_t second : {2000LL, 2000LL, 10000LL, 5'000'000'000LL, 50LL, 50LL}) {
        Clock::set(second);
        ASSERT_TRUE(store(album));
    }
    // The second photo of second 2000 takes 2001, and after the clock goes back to 50 the ids go
    // on from the newest: 5000000001, then 5000000002. The order is by number; as text, "10000"
    // would come below "2000".
    EXPECT_EQ(idsOf(album), (Ids{"5000000002", "5000000001", "5000000000", "10000", "2001", "2000"}));
    EXPECT_TRUE(album.existNewCakePhoto());

    // A seventh photo takes the next id, 5000000003, and pushes out the oldest, 2000, together
    // with both its pictures.
    store(album);
    album.finishWrites();
    EXPECT_FALSE(files().contains("2000_canvas.png") || files().contains("2000_thumbnail.png"));
    const UserCakeStorageManager nextRun;
    EXPECT_EQ(idsOf(nextRun), (Ids{"5000000003", "5000000002", "5000000001", "5000000000", "10000", "2001"}));
    EXPECT_EQ(idsOf(nextRun, kOtherCake), Ids{"1000"});
    EXPECT_EQ(readPropertyList(folder / kIndex)["2001"], entry("2001_canvas.png", "2001_thumbnail.png"));
}

TEST_F(PhotoStore, AFailedWriteLeavesTheAlbumAsItWas) {
    UserCakeStorageManager album;
    // Fills the album with ids 1000 to 1005, so that one more photo also pushes out the oldest. A
    // failed write then has two things to undo: the new photo and the removal of 1000.
    for (int i = 0; i < 6; ++i) store(album);
    album.finishWrites();
    // Clears the mark for new photos, so that the last check in the loop can show that a failed
    // photo does not leave it set.
    album.checkAllNewCakePhoto();
    const Ids ids = idsOf(album);
    const auto before = files();

    // The last also runs out of memory as it tells of the failure, so that the writing thread meets an exception.
    const std::pair<std::string, bool> cases[] = {
        {"1006_canvas.png", false}, {"1006_thumbnail.png", false}, {kIndex, false}, {"1006_canvas.png", true}};
    for (const auto& [file, throws] : cases) {
        blockWrites(folder / file);
        if (throws) {
            // Throws at the first matching message and then stays quiet. The flag lives in the
            // lambda's own copy, hence mutable.
            setLogListener([thrown = false](LogLevel, std::string_view, std::string_view message) mutable {
                if (thrown || !message.starts_with("Cannot write")) return;
                thrown = true;
                throw std::bad_alloc();
            });
        }
        // The photo is listed at once, and leaves again when its writing fails.
        EXPECT_TRUE(store(album)) << file;
        EXPECT_EQ(idsOf(album).front(), "1006") << file;
        album.finishWrites();
        if (file == kIndex) {
            // While the index cannot be written a deletion has to be refused, or the photo would
            // be back at the next start with its pictures gone.
            EXPECT_FALSE(album.deleteStoredCakeInfo(ids[0]));
        }
        unblockWrites(folder / file);
        // The listener is global and would otherwise stay in place for the next case.
        setLogListener({});

        EXPECT_EQ(files(), before) << file;
        EXPECT_EQ(idsOf(album), ids) << file;
        // A fresh album reads the disk, so this shows that the index there agrees with the list in
        // memory.
        EXPECT_EQ(idsOf(UserCakeStorageManager()), ids) << file;
        EXPECT_FALSE(album.existNewCakePhoto()) << file;
    }
}

TEST_F(PhotoStore, GivesNewPhotosOnlyIdsThatTheNextRunReads) {
    // Ids of 19 digits would be skipped as malformed by the next run, and their pictures left behind.
    for (const std::string planted : {"999999999999999999", "999999999999999998", "999999999999999990"}) {
        // Clears the pictures of the round before, as the check at the end covers every picture in
        // the folder.
        for (const std::string& file : files())
            if (file.ends_with(".png")) fs::remove(folder / file);
        // The three ids leave no room, room for one, and room for nine above them within 18
        // digits. Three new photos therefore need lower ids in the first two rounds, while 991 to
        // 993 would still fit at the end of the last.
        writePropertyList(folder / kIndex, ValueMap{{planted, entry(planted + "_canvas.png")}});
        folder.write(planted + "_canvas.png", "");
        {
            // There is no call to finishWrites here: the end of the scope has to see all three
            // photos written.
            UserCakeStorageManager album;
            for (int i = 0; i < 3; ++i) store(album);
        }

        const Ids ids = idsOf(UserCakeStorageManager());
        // The planted photo and the three new ones.
        EXPECT_EQ(ids.size(), 4u) << planted;
        for (const std::string& file : files())
            EXPECT_TRUE(!file.ends_with(".png") || std::ranges::count(ids, file.substr(0, file.find('_'))) == 1)
                << planted << ": " << file;
    }
}

TEST_F(PhotoStore, SkipsEntriesThatAreMalformedOrLeadOutOfTheFolder) {
    // This is the very file that the id "other/1" would lead to if it were joined to the folder
    // unchecked.
    const std::string victim = folder.write("other/1_canvas.png", "not ours");
    // Each entry breaks one rule: an id with a folder in it, an id of 20 digits, a path that
    // climbs out, an absolute path, an empty name, a value that is no map, and a map without file
    // names.
    const ValueMap unsound = {{"other/1", entry("c.png")},
                              {"99999999999999999999", entry("c.png")},
                              {"2", entry("../c.png")},
                              {"3", entry("c.png", "/etc/passwd")},
                              {"4", entry("")},
                              {"5", "no map"},
                              {"6", ValueMap{{"KEY_REFERENCE_CAKEID", kCake}}}};
    ValueMap index = unsound;
    index["7"] = entry("c.png");
    writePropertyList(folder / kIndex, index);

    const LogCapture log;
    UserCakeStorageManager album;
    ASSERT_EQ(idsOf(album), Ids{"7"});
    EXPECT_EQ(album.getCakeDatas()[0]->getCanvasPath(), folder / "c.png");
    // One message for each bad entry, so none is dropped silently or reported twice.
    EXPECT_EQ(log.count("malformed photo"), static_cast<int>(unsound.size()));
    album.deleteStoredCakeInfo("other/1");
    EXPECT_TRUE(fs::exists(victim));
}

TEST_F(PhotoStore, SetsAnUnreadableIndexAsideAndSparesItsPictures) {
    const std::string damaged = "<plist><dict><key>1000</key><di";
    folder.write(kIndex, damaged);
    folder.write("1000_canvas.png", "an old photo");

    UserCakeStorageManager album;
    EXPECT_TRUE(store(album));
    album.finishWrites();
    // The clock gives 1000, but a picture of that id is in the folder although no readable index
    // names it. The new photo moves on to 1001 and so does not overwrite it.
    EXPECT_EQ(idsOf(UserCakeStorageManager()), Ids{"1001"});
    EXPECT_EQ(FileUtils::getInstance()->readFile(folder / (kIndex + ".damaged-1")), damaged);
    EXPECT_EQ(FileUtils::getInstance()->readFile(folder / "1000_canvas.png"), "an old photo");
}

TEST_F(PhotoStore, AStartRemovesOnlyThePicturesThatAStoppedRunLeftOnTheirWay) {
    // A run stopped with these pictures on their way into the album, or out of it.
    const std::vector<std::string> onTheirWay = {"3000_canvas.png", "3000_thumbnail.png", "2000_thumbnail.png"};
    // Pictures that outlive their index, and those of another's: the game has no record of writing them.
    const std::vector<std::string> unknown = {"1000_canvas.png", "1000_thumbnail.png", "cat_canvas.png",
                                              "family_thumbnail.png"};
    const std::string named = "2000_thumbnail.png";
    const struct {
        const char* index;
        std::optional<std::string> bytes;
        // Whether the album can tell which pictures the index names. A missing index counts as
        // known, since it names none.
        bool knowsTheIndex;
    } cases[] = {
        {"missing", std::nullopt, true},
        {"an empty list", "<plist version=\"1.0\"><dict/></plist>", true},
        {"naming one of them", std::nullopt, true},
        {"damaged", "<plist><dict><key>1000</key><di", false},
    };
    for (const auto& c : cases) {
        // Compares the text; two plain pointers would be compared by address.
        const bool naming = c.index == std::string("naming one of them");
        if (naming) writePropertyList(folder / kIndex, ValueMap{{"2000", entry("2000_canvas.png", named)}});
        if (c.bytes) folder.write(kIndex, *c.bytes);
        for (const auto& list : {onTheirWay, unknown})
            for (const std::string& name : list) folder.write(name, "a picture");
        // Records the pictures as unfinished and never ends the writes, which is the state that a
        // stopped run leaves behind.
        for (const std::string& name : onTheirWay)
            UnfinishedWrites::getInstance()->begin(UserCakeStorageManager::kUnfinishedPicture, folder / name);
        startRun();

        const UserCakeStorageManager album;
        for (const std::string& name : unknown) EXPECT_TRUE(fs::exists(folder / name)) << c.index << ": " << name;
        for (const std::string& name : onTheirWay) {
            // With a damaged index all three stay, since any of them might be listed in it. With
            // the index that names 2000_thumbnail.png that one stays and the two of 3000 go.
            const bool kept = !c.knowsTheIndex || (naming && name == named);
            EXPECT_EQ(fs::exists(folder / name), kept) << c.index << ": " << name;
        }
        EXPECT_TRUE(idsOf(album).size() == (naming ? 1u : 0u)) << c.index;

        // Empties the folder, the record of writes included, so that the next case starts from
        // nothing.
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
        startRun();
    }
}

TEST_F(PhotoStore, AnIndexThatMayNotBeReadIsLeftAsItIsAndReadOnceItMay) {
    // Root reads every file, unless it gives up the right to.
    ASSERT_TRUE(dropCapabilities());
    const std::string index = folder / kIndex;
    writePropertyList(index, ValueMap{{"1000", entry("1000_canvas.png", "1000_thumbnail.png")},
                                      {"2000", entry("2000_canvas.png", "2000_thumbnail.png")}});
    const std::string written = FileUtils::getInstance()->readFile(index).value();

    // The second mode allows writing but not reading. An album that took an unreadable index for
    // an empty one could write over it there and lose every entry.
    for (const fs::perms mode : {fs::perms::none, fs::perms::owner_write}) {
        // The last is of a photo whose entry may be in the index, for all that the album can tell.
        for (const char* picture : {"1000_canvas.png", "1000_thumbnail.png", "2000_canvas.png", "3000_canvas.png"})
            folder.write(picture, "");
        const auto before = files();
        fs::permissions(index, mode);

        UserCakeStorageManager album;
        EXPECT_TRUE(idsOf(album).empty());
        store(album);
        album.finishWrites();
        EXPECT_TRUE(idsOf(album).empty());
        EXPECT_FALSE(album.deleteStoredCakeInfo("1000"));

        // No new picture, no removed one, and no index set aside under another name.
        EXPECT_EQ(files(), before);
        EXPECT_EQ(fs::status(index).permissions(), mode);
        // The right to read comes back before the comparison, which needs it as much as the album
        // does.
        fs::permissions(index, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(FileUtils::getInstance()->readFile(index), written);
        EXPECT_EQ(idsOf(UserCakeStorageManager()), (Ids{"2000", "1000"}));
    }
}

TEST_F(PhotoStore, ReadsTheLongestIndexThatTheGameCouldWrite) {
    // Six photos of each of 900 cakes, with the longest ids.
    ValueMap index;
    // Counts down from the largest id of 18 digits, 5400 entries in all. They share the longest
    // cake id, so the test also shows that reading does not trim a cake to six photos.
    for (std::int64_t photo = 0; photo < 900 * 6; ++photo) {
        const std::string id = std::to_string(999'999'999'999'999'999 - photo);
        index[id] = ValueMap{{"KEY_CANVAS_FILE_PATH", id + "_canvas.png"},
                             {"KEY_THUMBNAIL_FILE_PATH", id + "_thumbnail.png"},
                             {"KEY_REFERENCE_CAKEID", INT_MAX}};
    }
    ASSERT_TRUE(writePropertyList(folder / kIndex, index));

    EXPECT_EQ(UserCakeStorageManager().getCakeDatas().size(), index.size());
    // An index refused for its length would have been set aside under this name.
    EXPECT_FALSE(files().contains(kIndex + ".damaged-1"));
}

TEST_F(PhotoStore, APhotoOnItsWayIsWrittenBeforeTheGameExits) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A large picture takes a while to encode, so its writing is most likely still going on
        // when the exit begins.
        const Image* large = Image::create(Bitmap(1000, 1000));
        UserCakeStorageManager::getInstance()->storeCakeImage(kCake, large, large);
        // std::exit runs the exit handlers and destroys static objects, which is the last chance
        // for the photo to be written.
        std::exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const auto photos = UserCakeStorageManager().getCakeDatas();
    ASSERT_EQ(photos.size(), 1u);
    // The width shows that the whole picture can be decoded, not just that a file exists.
    EXPECT_EQ(loadBitmap(photos[0]->getThumbnailPath()).value().width, 1000);
}

TEST_F(PhotoStore, EveryListedPhotoHasItsPicturesAfterAKill) {
    std::size_t listed = 0;
    for (int kills = 0; kills < 100; ++kills) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // fork carries over just the calling thread, so the album that writes on a thread of
            // its own has to be made in the child.
            UserCakeStorageManager album;
            for (int round = 1;; ++round) {
                store(album);
                // Every third round deletes the newest photo, so that a kill can land in a
                // deletion as well as in a store or a trim.
                if (round % 3 == 0) album.deleteStoredCakeInfo(idsOf(album).front());
            }
        }
        // The wait grows from 2000 to 2000 + 99 * 170 = 18830 microseconds, so that the kills fall
        // at different points of the work.
        usleep(2000 + kills * 170);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        // Has to come before the album is made, as the record decides which pictures it clears
        // away.
        startRun();
        const auto photos = UserCakeStorageManager().getCakeDatas();
        ASSERT_FALSE(files().contains(kIndex + ".damaged-1"));
        ASSERT_LE(photos.size(), 6u);
        // Nothing is left over either: no draft, and no picture that the index does not name.
        std::set<std::string> named;
        // An early kill may come before any index was written, and then the folder has to be
        // empty.
        if (fs::exists(folder / kIndex)) named.insert(kIndex);
        for (const auto& photo : photos) {
            ASSERT_TRUE(loadBitmap(photo->getCanvasPath()) && loadBitmap(photo->getThumbnailPath()));
            named.insert(fs::path(photo->getCanvasPath()).filename());
            named.insert(fs::path(photo->getThumbnailPath()).filename());
        }
        ASSERT_EQ(files(), named);
        listed += photos.size();
    }
    // Without this the test would also pass if no photo ever got as far as the index.
    EXPECT_GT(listed, 0u);
}
