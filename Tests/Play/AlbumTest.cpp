// The cake book, the album and the photo preview, by touch from the shop.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zlib.h>

#include <fstream>

#include "Classes/Decoration/Album/UserCakeStorageManager.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/Util/StringHelper.h"
#include "Engine/render/Image.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/BlockedWrites.h"
#include "Tests/Support/Capabilities.h"
#include "Tests/Support/GamesOwnFolder.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Shop.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/drive/bot/Decorator.h"

using namespace engine;
using drive::find;
using drive::findAll;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

// Photos taken by touch have to be of this cake as well, since photos() asks for no other.
constexpr int kCake = 10100;

using Paths = std::vector<std::string>;

// The newest photo comes first: index 0 is what place 0 of the album shows.
std::vector<UserCakeStorageManager::Photo> photos() {
    return UserCakeStorageManager::getInstance()->getDatasByReferenceCakeId(kCake);
}

class Player : public Shop {
public:
    using Shop::Shop;

    // Waits for the name to turn up, so it suits a button that is still on its way. The second
    // that passes after the tap gives layers time to open or close, so the next find() sees the
    // outcome.
    void press(const std::string& name) { press(wait(name)); }
    void press(const Node* node) {
        tap(node);
        seconds(1);
    }

    // From the shelf up to the photo preview.
    void photographACake() {
        // Starts and pays like a player does, so the save needs coins for the cake and its
        // decorations: the tests here give 500 for one cake and 5000 for seven.
        enter();
        press("btn_click");
        press("btn_buy");
        drive::Decorator(*this).playSteps(drive::Decorator::Style::Rich);
        press(waitStill("btn_affirm"));
    }

    // Stores photos without playing for them, with one blank picture of 20 by 20 as both canvas
    // and thumbnail. Much quicker than photographACake(), but of no use where the picture itself
    // matters.
    void addPhotos(int count) {
        for (int i = 0; i < count; ++i) {
            const Image* image = Image::create(Bitmap(20, 20));
            UserCakeStorageManager::getInstance()->storeCakeImage(kCake, image, image);
        }
        // Tests go on to resize, remove or overwrite these files, so they must have reached the
        // disk before this returns.
        UserCakeStorageManager::getInstance()->finishWrites();
    }

    // Expects the shop to be in view. The first card of the book has to be the one for kCake,
    // because what the album shows is compared with photos().
    void openAlbum() {
        press("btn_cakebook");
        press(findAll("Panel_main").front());
    }
    // Counts from 0 in reading order of the nodes. With no album open the list is empty and at()
    // throws, which ends the test there instead of tapping a null node.
    static Node* place(int index) { return findAll("CakePhotoItem").at(index); }
    // The picture in each of the six places; empty text for an empty one.
    static Paths shown() {
        Paths paths;
        for (Node* item : findAll("CakePhotoItem"))
            paths.push_back(find("icon_default", item) ? "" : drive::imageOf(find("icon_cake", item)));
        return paths;
    }

    // What has been put into a folder of the player's pictures.
    Paths pictures(const std::string& folder) const {
        // Listed in no particular order. A folder that does not exist sets the error code and
        // gives an empty list, where the constructor without one would throw.
        Paths paths;
        std::error_code absent;
        for (const auto& file : fs::directory_iterator(getDataDir() + "/Pictures/" + folder, absent))
            paths.push_back(file.path());
        return paths;
    }
    // Takes the dialogs away while looking, so a second question about the same dialogs finds
    // none. Ask once for each thing the host is expected to say.
    bool hostWasShown(const std::string& text) { return timesShown(text) > 0; }
    int timesShown(const std::string& text) {
        const auto dialogs = host().takeDialogs();
        return std::ranges::count_if(dialogs, [&](const auto& dialog) { return dialog.find(text) != dialog.npos; });
    }
};

// The share notice gives the file's name on a line of its own.
std::string sharedName(const Player& player) {
    // The leading line break makes the match start at the beginning of a line, so a longer name
    // that merely ends in this one does not count. Needs a picture in the share folder already, or
    // at() throws.
    return "\n" + fs::path(player.pictures("share").at(0)).filename().string();
}

// Pads the list to the six places of the album, so it can be compared with shown() directly: four
// photos give four paths and two empty texts. The list may hold six photos at most, since the
// transform writes into exactly six slots.
Paths thumbnailsOf(const std::vector<UserCakeStorageManager::Photo>& list) {
    Paths paths(6);
    std::ranges::transform(list, paths.begin(), &UserCakeStorageDataItem::getThumbnailPath);
    return paths;
}

// One file of the two is enough for true, so expecting false demands that canvas and thumbnail are
// both gone.
bool hasAFile(const UserCakeStorageManager::Photo& photo) {
    return fs::exists(photo->getCanvasPath()) || fs::exists(photo->getThumbnailPath());
}

}  // namespace

// The two halves run in separate processes that share nothing but the data folder, so what the
// second one shows can only have come from the disk.
TEST(Album, TheSeventhCakeReplacesTheOldestAndTheAlbumOutlastsARestart) {
    const TempFolder data;
    inOwnProcess([&] {
        Player player({.coins = 5000}, {.dataDir = data.path()});
        std::vector<UserCakeStorageManager::Photo> taken;
        for (int cake = 0; cake < 7; ++cake) {
            player.photographACake();
            // Each new photo goes to the front, in the order photos() uses. After seven rounds the
            // oldest is therefore at the back, and that is the one the album must have dropped.
            taken.insert(taken.begin(), photos().front());
            // A tap beside the photo leaves the preview. The next round starts from the shop, so
            // the main scene has to be back first.
            player.tap("bg");
            player.waitStill("MainRevodeScene");
        }
        // Files are written and removed behind the game's back, so the check for the oldest
        // photo's files has to wait for that work to end.
        UserCakeStorageManager::getInstance()->finishWrites();
        EXPECT_FALSE(hasAFile(taken.back()));
        taken.pop_back();
        EXPECT_EQ(thumbnailsOf(photos()), thumbnailsOf(taken));
    });
    inOwnProcess([&] {
        Player player({}, {.dataDir = data.path()});
        // The mark for new photos survives the restart as well, and is gone when the shop is
        // entered again after the album has been opened.
        EXPECT_TRUE(find("new_icon"));
        player.openAlbum();
        ASSERT_EQ(photos().size(), 6u);
        EXPECT_EQ(player.shown(), thumbnailsOf(photos()));
        player.enter();
        EXPECT_FALSE(find("new_icon"));
    });
}

TEST(Album, SavingAndSharingHandTheHostTheWholePicture) {
    Player player({.coins = 500});
    // Played instead of stored with addPhotos(), whose canvas would be only 20 pixels wide and
    // fail the check on the width below.
    player.photographACake();
    player.enter();
    player.openAlbum();
    player.press(player.place(0));

    // Saving is confirmed by a popup inside the game, sharing by a dialog of the host, so the two
    // are looked for in different places.
    player.press("btn_save");
    EXPECT_EQ(player.text("text_content"), localized(10700016));
    player.press("btn_ok");
    player.press("btn_share");
    EXPECT_TRUE(player.hostWasShown(sharedName(player)));

    const Bitmap canvas = loadBitmap(photos()[0]->getCanvasPath()).value();
    EXPECT_GT(canvas.width, 500);
    // Compares decoded pixels, not files, so another encoding of the same picture would pass.
    // Plain EXPECT_TRUE makes a failure print the folder and not the pixels.
    for (const char* folder : {"default", "share"})
        EXPECT_TRUE(loadBitmap(player.pictures(folder).at(0)).value().bytes == canvas.bytes) << folder;
}

// Folders that anyone could write into would let another user of the machine replace a child's photos, or plant
// pictures for the game to show and share.
TEST(Album, EveryFolderOfTheGameIsMadeUnderTheCreationMask) {
    // Two masks show that the rights follow the mask and are no fixed number: 022 must give 0755,
    // and 002 must give 0775.
    for (const mode_t mask : {022, 002}) {
        SCOPED_TRACE(mask);
        const TempFolder data;
        // This folder does not exist yet, so the game has to make it itself and its rights can be
        // judged along with the others.
        const std::string saves = data / "saves";
        inOwnProcess([&] {
            // The mask belongs to the whole process, which is why this runs in one of its own. It
            // has to be set before Player starts, because folders are made from then on.
            umask(mask);
            Player player({}, {.dataDir = saves});
            player.addPhotos(1);
            player.openAlbum();
            player.press(player.place(0));
            player.press("btn_save");
            player.press("btn_ok");
            player.press("btn_share");
            ASSERT_EQ(player.pictures("default").size(), 1u);
            ASSERT_EQ(player.pictures("share").size(), 1u);
        });
        // The recursive walk yields what is inside a folder but not the folder itself, so the top
        // one is put in by hand.
        std::vector<std::string> folders = {saves};
        for (const auto& entry : fs::recursive_directory_iterator(saves))
            if (entry.is_directory()) folders.push_back(entry.path());
        // Without this the loop below would pass just as well if the picture folders had never
        // been made.
        EXPECT_THAT(folders, testing::IsSupersetOf({saves + "/Pictures/default", saves + "/Pictures/share"}));
        for (const std::string& folder : folders)
            EXPECT_EQ(fs::status(folder).permissions(), fs::perms(0777 & ~mask)) << folder;
    }
}

TEST(Album, DeletingAsksFirstThenRemovesBothFilesAndClosesTheGap) {
    Player player;
    player.addPhotos(4);
    // A copy, taken while all four photos are there; it is edited below to match what the album
    // should show.
    auto before = photos();
    player.openAlbum();
    EXPECT_FALSE(find("btn_delete"));
    player.press(player.place(0));
    player.press(player.place(1));
    // Choosing another place moves the button along: the delete buttons in the whole scene are
    // exactly those inside place 1.
    EXPECT_EQ(findAll("btn_delete"), findAll("btn_delete", player.place(1)));

    player.press("btn_delete");
    player.press("btn_cancel");
    // Cancelling keeps both the photo and the choice, so the delete button can be pressed again
    // without choosing anew.
    EXPECT_EQ(player.shown(), thumbnailsOf(before));
    EXPECT_EQ(findAll("option_light"), std::vector{find("option_light", player.place(1))});

    player.press("btn_delete");
    player.press("btn_ok");
    EXPECT_FALSE(hasAFile(before[1]));
    // The later photos move up by one. Place 1 now shows the former third photo, and
    // thumbnailsOf() fills the last three places with empty text.
    before.erase(before.begin() + 1);
    EXPECT_EQ(player.shown(), thumbnailsOf(before));
    // The choice is not handed on to the photo that moved into the chosen place, or a second press
    // could delete a picture nobody picked.
    EXPECT_FALSE(find("option_light") || find("btn_delete"));
}

TEST(Album, AConfirmationLeavesAloneAPlaceThatIsGone) {
    Player player;
    player.addPhotos(2);
    player.openAlbum();
    player.press(player.place(0));
    player.press("btn_delete");
    // Takes the album away while its question is still open. The popup stays and can be answered,
    // but its answer must then neither reach a node that is gone nor delete the photo.
    find("UserCakeStorageLayer")->removeFromParent();
    player.press("btn_ok");
    EXPECT_EQ(photos().size(), 2u);
}

TEST(Album, FailuresAreToldAndADamagedPhotoCanStillBeDeleted) {
    const TempFolder data;
    // Files are laid out here before the game first runs in the folder. Tests in which the game
    // fills an empty folder do without this call.
    makeGamesOwn(data.path());
    // An index that breaks off right after its start. The host is told, and the two photos added
    // afterwards are stored all the same.
    data.write("CakeDataStoreFile.zr", "<plist><dict>");
    // No folder can be made where these files are.
    data.write("Pictures/default", "");
    data.write("Pictures/share", "");
    Player player({}, {.dataDir = data.path()});
    player.addPhotos(2);
    player.frames();
    EXPECT_TRUE(player.hostWasShown(localized(10700041)));
    // Damages only the older photo, at place 1: its canvas is cut to 40 bytes and its thumbnail
    // removed. Place 0 stays whole for comparison.
    fs::resize_file(photos()[1]->getCanvasPath(), 40);
    fs::remove(photos()[1]->getThumbnailPath());
    player.openAlbum();

    // For the whole photo the message depends on the button, because it is the target folder that
    // fails. For the damaged one both buttons give the same message, because the picture cannot
    // even be read.
    const struct {
        int place;
        const char* button;
        int message;
    } cases[] = {
        {0, "btn_save", 10700043}, {0, "btn_share", 10700050}, {1, "btn_save", 10700044}, {1, "btn_share", 10700044}};
    for (const auto& c : cases) {
        player.press(player.place(c.place));
        player.press(c.button);
        EXPECT_EQ(player.text("text_content"), localized(c.message)) << c.place << c.button;
        player.press("btn_ok");
    }
    EXPECT_TRUE(player.pictures("share").empty());

    // Place 1 is still chosen from the last case, so the damaged photo is the one being deleted.
    // While the index cannot be written the deletion is refused and told, and the photo stays for
    // the second try.
    blockWrites(data / "CakeDataStoreFile.zr");
    player.press("btn_delete");
    player.press("btn_ok");
    EXPECT_TRUE(player.hostWasShown(localized(10700042)));
    unblockWrites(data / "CakeDataStoreFile.zr");
    player.press("btn_delete");
    player.press("btn_ok");
    EXPECT_EQ(photos().size(), 1u);
}

TEST(Album, SaysOnceThatItCannotBeChangedUntilAChangeGoesThrough) {
    const TempFolder data;
    Player player({}, {.dataDir = data.path()});
    const std::string index = data / "CakeDataStoreFile.zr";
    const std::string message = localized(10700042);
    // Rounds of cakes with the index blocked or free, and how often the player hears of it.
    const struct {
        bool blocked;
        int cakes, told;
    } rounds[] = {{true, 3, 1}, {false, 1, 0}, {true, 2, 1}};
    for (const auto& round : rounds) {
        if (round.blocked) blockWrites(index);
        player.addPhotos(round.cakes);
        player.frames();
        // The difference of the pointers is the number of the round, counted from 0, and names the
        // failing row.
        EXPECT_EQ(player.timesShown(message), round.told) << &round - rounds;
        unblockWrites(index);
    }
    // Of the six cakes only the one from the free round was kept; blocked ones are not added later
    // when writing works again.
    EXPECT_EQ(photos().size(), 1u);
}

TEST(Album, WhatStandsAtTheNameOfADraftIsLeftAsItIsAndPhotosAreSaved) {
    for (const std::string draft :
         {"CakeDataStoreFile.zr.writing", "1_canvas.png.writing", "1_thumbnail.png.writing"}) {
        SCOPED_TRACE(draft);
        const TempFolder data;
        makeGamesOwn(data.path());
        // Writing a file below the draft's name makes a folder of that name, which a draft file
        // cannot simply replace.
        data.write(draft + "/inside", "kept");
        // Each run adds one photo, so the number of the run is also the number of photos expected.
        // The second run shows that the first one's index could be read back.
        for (std::size_t run = 1; run <= 2; ++run) {
            inOwnProcess([&] {
                Player player({}, {.dataDir = data.path()});
                player.addPhotos(1);
                player.frames();
                EXPECT_THAT(player.host().takeDialogs(), testing::IsEmpty());
                EXPECT_EQ(photos().size(), run);
            });
        }
        EXPECT_EQ(FileUtils::getInstance()->readFile(data / (draft + "/inside")), "kept");
    }
}

TEST(Album, AnIndexThatMayNotBeReadIsNamedInEitherLanguageAndComesBackOnceItMay) {
    const TempFolder data;
    const std::string index = data / "CakeDataStoreFile.zr";
    // The index is written by a process that has ended before its rights are taken away, so it
    // holds exactly one photo.
    inOwnProcess([&] { Player({}, {.dataDir = data.path()}).addPhotos(1); });
    fs::permissions(index, fs::perms::none);
    for (const char* language : {"en", "zh"}) {
        SCOPED_TRACE(language);
        inOwnProcess([&] {
            // Root reads every file, unless it gives up the right to.
            ASSERT_TRUE(dropCapabilities());
            Player player({}, {.dataDir = data.path(), .language = language});
            // These two must not be stored. An index begun afresh would replace the one that could
            // not be read, and lose the photo in it.
            player.addPhotos(2);
            player.frames();
            // Exactly one dialog, with the path of the file filled into the text of the language
            // in use.
            EXPECT_THAT(player.host().takeDialogs(),
                        ElementsAre(testing::HasSubstr(StringHelper::fillBlank(localized(10700052), index))));
            EXPECT_TRUE(photos().empty());
        });
    }
    fs::permissions(index, fs::perms::owner_read | fs::perms::owner_write);
    inOwnProcess([&] {
        Player player({}, {.dataDir = data.path()});
        // One and not three: the old photo is back, and nothing from the runs in between got in.
        EXPECT_EQ(photos().size(), 1u);
    });
}

TEST(Album, APictureLargerThanAnyTheGameWritesIsNotOpened) {
    // The start of a picture of that size, as a copy that was cut short leaves it.
    const auto cutShort = [](unsigned side) {
        // Starts from a real PNG of one pixel and rewrites the width and the height in its header,
        // four bytes each with the highest first. A side of 8192 becomes 0, 0, 32, 0.
        std::string png = codec::encodePng(Bitmap(1, 1), true).value();
        constexpr std::size_t kSizeAt = 16, kHeaderChunk = 12, kHeaderChecksumAt = 29;
        for (const std::size_t at : {kSizeAt, kSizeAt + 4})
            for (int byte = 0; byte < 4; ++byte) png[at + byte] = static_cast<char>(side >> (24 - 8 * byte));
        const auto* bytes = reinterpret_cast<const Bytef*>(png.data());
        // The checksum of a PNG chunk covers its type and its data, here the 17 bytes from 12 up
        // to 29. Left as it was, it would no longer fit, and the file could be refused as damaged
        // and not for its size.
        const uLong checksum = crc32(0, bytes + kHeaderChunk, kHeaderChecksumAt - kHeaderChunk);
        for (int byte = 0; byte < 4; ++byte)
            png[kHeaderChecksumAt + byte] = static_cast<char>(checksum >> (24 - 8 * byte));
        // Ends four bytes into the pixel data: the name of the chunk and a little of what follows
        // it.
        return png.substr(0, png.find("IDAT") + 8);
    };
    // Complete and valid, so its size is the only thing that can be held against it.
    const std::string large = codec::encodePng(Bitmap(1024, 1024), true).value();
    const std::string small = codec::encodePng(Bitmap(1, 1), true).value();
    // Widened before the shift, because 64 shifted by 30 does not fit into an int.
    constexpr std::uintmax_t k64GiB = std::uintmax_t{64} << 30;
    // An empty text leaves that file as the game wrote it, so each case spoils one of the two.
    // Saving uses the canvas: with a bad thumbnail it still succeeds, with a bad canvas it fails.
    const struct {
        std::string thumbnail, canvas;
        int savedText;
        // The file is lengthened to this with nothing, as a sparse file is.
        std::uintmax_t length = 0;
    } cases[] = {
        {large, "", 10700016},
        {cutShort(8192), "", 10700016},
        {"", large, 10700044},
        // Reading either whole would take all the memory there is.
        {small, "", 10700016, k64GiB},
        {"", small, 10700044, k64GiB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Made anew for each case, so the single log line expected below belongs to this case
        // alone.
        const LogCapture log;
        Player player;
        player.addPhotos(1);
        const auto photo = photos().front();
        for (const auto& [path, bytes] :
             {std::pair{photo->getThumbnailPath(), c.thumbnail}, {photo->getCanvasPath(), c.canvas}}) {
            if (bytes.empty()) continue;
            std::ofstream(path, std::ios::binary) << bytes;
            // The picture at the front still says one pixel by one, so here only the length of the
            // file gives it away.
            if (c.length > 0) fs::resize_file(path, c.length);
        }

        player.openAlbum();
        EXPECT_EQ(player.shown()[0].ends_with("lost_print.png"), !c.thumbnail.empty());
        player.press(player.place(0));
        player.press("btn_save");
        EXPECT_EQ(player.text("text_content"), localized(c.savedText));
        EXPECT_EQ(log.count("larger than any"), 1);
    }
}

TEST(Album, AnEmptyPlaceLeadsToTheCakeChooser) {
    Player player;
    player.openAlbum();
    EXPECT_EQ(player.shown(), Paths(6));
    // Place 4 is not the first free one, yet it leads to the chooser just the same, after a
    // question.
    player.press(player.place(4));
    player.press("btn_ok");
    player.waitStill("btn_nextpage");
}

TEST(CakeBook, OpensOnlyUnlockedCakesAndComesBackOnTheSamePage) {
    const LogCapture log;
    Player player({.day = 11});
    // Unlocks whatever day 11 allows. The loop ends because a researched cake is no longer offered
    // as available.
    while (const CakeDataInfo* cake = CakeDataManager::getInstance()->getResearchAvailableCakeInfo())
        CakeDataManager::getInstance()->researchCake(cake->get_cakeID());
    player.enter();
    player.press("btn_cakebook");
    EXPECT_GE(log.count("collection_imp"), 1);
    EXPECT_FALSE(find("btn_previous"));

    // A swipe that starts on a card turns the page, and opens nothing.
    const auto cards = findAll("Panel_main");
    ASSERT_EQ(cards.size(), 6u);
    // From the middle of one card to the middle of its left neighbour. Both ends lie on cards, so
    // a swipe taken for a tap would open an album.
    player.drag(drive::middleOf(cards[1]), drive::middleOf(cards[0]));
    player.seconds(1);
    EXPECT_TRUE(find("btn_previous") && !find("btn_next"));

    // Of the six cards only the last is still locked, until day 16, while the save is at day 11.
    // The cards found before the swipe are the same nodes after it.
    EXPECT_EQ(findAll("Text_day_lock"), std::vector{find("Text_day_lock", cards[5])});
    EXPECT_EQ(player.text("Text_day_lock"), "16");
    player.press(cards[5]);
    EXPECT_FALSE(find("UserCakeStorageLayer"));
    player.press(cards[4]);
    EXPECT_EQ(player.text("txt_title"), "Rainbow Cake");
    EXPECT_FALSE(find("CakeChooseLayer"));

    player.press("btn_close");
    // This button is missing on the first page, so pressing it proves that the book came back on
    // the second.
    player.press("btn_previous");
    EXPECT_TRUE(find("btn_next") && !find("btn_previous"));
    // A plain tap lets no second pass, so the card is pressed while the book is already closing,
    // and must open nothing.
    player.tap("btn_close");
    player.press(cards[0]);
    EXPECT_FALSE(find("CakeChooseLayer") || find("UserCakeStorageLayer"));
}

TEST(PhotoPreview, SavingOrSharingThatFailsIsTold) {
    const TempFolder data;
    makeGamesOwn(data.path());
    // A plain file where the folder for all pictures belongs, so neither saving nor sharing can
    // make its own folder below it.
    data.write("Pictures", "a file in the way");
    Player player({.coins = 500}, {.dataDir = data.path()});
    player.photographACake();
    // Drops what the host has said so far, so the last check hears only about saving and sharing.
    player.host().takeDialogs();
    // The preview has to stay open after a failure, since the second button is pressed in the same
    // one.
    for (const auto& [button, message] : {std::pair{"btn_save", 10700043}, {"btn_share", 10700050}}) {
        player.press(button);
        EXPECT_EQ(player.text("text_content"), localized(message)) << button;
        player.press("btn_ok");
    }
    EXPECT_TRUE(player.host().takeDialogs().empty()) << "no success is claimed";
}

TEST(PhotoPreview, SavesAsOftenAsAskedAndClosesOnceItHasBeenShared) {
    const LogCapture log;
    Player player({.coins = 500});
    player.photographACake();
    EXPECT_EQ(log.count("show banner"), 1);
    // The host says it as the album does.
    for (int saves = 0; saves < 2; ++saves) {
        player.press("btn_save");
        EXPECT_THAT(player.host().takeDialogs(), ElementsAre(localized(10700016)));
    }
    // Saving again adds a second file and does not replace the first.
    ASSERT_EQ(player.pictures("default").size(), 2u);
    EXPECT_EQ(loadBitmap(player.pictures("default")[0]).value().width, 960);
    EXPECT_EQ(player.setting("sharePhoto"), "");

    player.press("btn_share");
    EXPECT_TRUE(player.hostWasShown(sharedName(player)));
    EXPECT_EQ(player.setting("sharePhoto"), "true");
    // No touch closes the preview here; sharing does that by itself, and the banner goes with it,
    // once.
    player.waitStill("MainRevodeScene");
    EXPECT_EQ(log.count("remove banner"), 1);
}
