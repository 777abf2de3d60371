/*
 * Starts the game's promotion manager against a loopback server and checks which addresses it
 * requests, which packages it lists and which files it leaves in the promotion folder. A test of
 * several starts sends each one through run(), so the files in the fixture's data folder are what
 * one start hands to the next. A server has to be filled before its Game is made, and the tests
 * then wait for a log line, a cached file or the prepared state. The last test calls the asset
 * cache directly, with neither game nor server.
 */
#include <gmock/gmock.h>

#include "Classes/Promotion/PromotionAssetsManager.h"
#include "Engine/render/Image.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/PropertyList.h"
#include "Tests/Classes/Promotion/PromotionServer.h"
#include "Tests/Support/GamesOwnFolder.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Sandbox.h"

using namespace engine;
using namespace promotion;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

PromotionManager* manager() { return PromotionManager::getInstance(); }

std::vector<std::string> packages() {
    std::vector<std::string> names;
    for (const PromotionDataInfo& info : manager()->getPromotionData()) names.push_back(info.getPackageNamge());
    return names;
}

class PromotionFetch : public testing::Test {
protected:
    // One start of the game, on the same data folder as the others and with a server of its own.
    void run(const std::function<void(Server&)>& prepare, const std::function<void(Game&, Server&)>& play) {
        // The manager is a singleton, so a second start in the same process would find the first
        // one's state in memory instead of reading it from disk.
        inOwnProcess([&] {
            Server server;
            prepare(server);
            // The save carries the server's address, and the server is declared first so that it
            // outlives the game that calls it.
            Game game(server.save(), {.dataDir = data.path()});
            play(game, server);
        });
    }

    void fillCache(const std::vector<std::string>& apps) {
        run([&](Server& server) { server.publish({}, apps); }, [](Game& game, Server&) { awaitPrepared(game); });
    }

    // Directory order is unspecified, so callers compare these names without regard to order.
    std::vector<std::string> cachedFiles() const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(data / "promotion"))
            names.push_back(file.path().filename());
        return names;
    }

    std::string cachedDocument() const {
        return FileUtils::getInstance()->readFile(data / "promotion/promotionCache.json").value_or("");
    }

    TempFolder data;
};

struct Listener final : PromotionRequestDelegate {
    void onPromotionRequestSuccess() override { ++calls; }
    int calls = 0;
};

}  // namespace

TEST_F(PromotionFetch, TheFirstRunDownloadsEachImageOnceAndThenTellsItsListeners) {
    Server server;
    server.publish({"a"}, {"a", "new"});
    // The twin banner has the same image address as banner a, so four requests are expected and
    // not five. The app com.zarnic.cakeshop, whose name is also in the document's path, is neither
    // listed nor has its icon fetched.
    const std::string text =
        document({banner("a"), R"({"packagename": "twin", "adsimageurl": "/ads/a_ad.png", "appname": "Twin"})"},
                 {app("a"), app("com.zarnic.cakeshop"), app("new", R"(, "isnewapp": true)")});
    server.serve(kDocumentPath, text);
    // JPEG bytes under a .png name: the icon must still load from its cached file.
    server.serve("/icons/new.png", *codec::encodeJpeg({64, 64}));
    Game game(server.save(), {.dataDir = data.path()});
    Listener listener;
    manager()->addDelegate(&listener);
    awaitPrepared(game);

    EXPECT_EQ(listener.calls, 1);
    EXPECT_TRUE(manager()->isPromotionEnbale());
    EXPECT_THAT(server.requests(), ElementsAre(kDocumentPath, "/ads/a_ad.png", "/icons/a.png", "/icons/new.png"));
    ASSERT_THAT(packages(), ElementsAre("a", "new"));
    EXPECT_TRUE(Image::createWithFile(manager()->getPromotionData()[1].getIconLocalFilePath()));
    EXPECT_EQ(manager()->getBannerAdsInfos().at(1).getAdsImageLocalFilePath(), data / "promotion/a_ad.png");
    EXPECT_EQ(manager()->getAppNameByPackageName("twin"), "Twin");
    EXPECT_EQ(manager()->getAppNameByPackageName("a"), "App a");
    EXPECT_EQ(cachedDocument(), text);
}

TEST_F(PromotionFetch, ACachedRunIsReadyAtOnceWithTheServerDown) {
    fillCache({"a", "b"});
    // The saved address is that of the first run's server, which is gone.
    Game game({}, {.dataDir = data.path()});
    const LogCapture log;
    // Checked before any wait for the server, so this state can come only from the cached files.
    EXPECT_TRUE(manager()->isPromotionPrepared() && manager()->isPromotionEnbale());
    awaitAnswers(game, [&] { return log.count("response failed") > 0; });
    EXPECT_THAT(packages(), ElementsAre("a", "b"));
    EXPECT_THAT(cachedFiles(), UnorderedElementsAre("promotionCache.json", "record.zr", "a.png", "b.png"));
}

TEST_F(PromotionFetch, ANewDocumentShowsAtTheNextStartWhichSweepsTheOldImages) {
    fillCache({"old", "kept"});
    data.write("promotion/unrecorded.png", png(1, 1));
    run(
        [](Server& server) {
            server.publish({}, {"kept", "next"});
        },
        [&](Game& game, Server& server) {
            manager();
            awaitAnswers(game, [] { return PromotionAssetsManager::getInstance()->isResourceCached("next.png"); });
            EXPECT_THAT(packages(), ElementsAre("old", "kept"));
            // No request for kept.png, which the first start had already cached.
            EXPECT_THAT(server.requests(), ElementsAre(kDocumentPath, "/icons/next.png"));
            EXPECT_THAT(cachedFiles(), testing::Contains("old.png"));
        });
    // This server publishes nothing, so the list must come from the document saved by the second
    // start.
    run([](Server&) {}, [](Game&, Server&) { EXPECT_THAT(packages(), ElementsAre("kept", "next")); });
    EXPECT_THAT(cachedFiles(),
                UnorderedElementsAre("promotionCache.json", "record.zr", "kept.png", "next.png", "unrecorded.png"));
}

TEST_F(PromotionFetch, AHostileAnswerLeavesTheCacheAsItWas) {
    fillCache({"a"});
    const std::string good = cachedDocument();
    // The long body is 1,048,576 spaces before a valid document, so its size alone must get it
    // refused. The file redirect leads to a readable, valid document, which would replace the
    // cache if it were followed. The other redirect leads back to itself and has to end in a
    // failure. The last image address ends in the name of the cache's own record.
    const struct {
        std::string body;
        int status;
        std::string headers;
        const char* logged;
    } cases[] = {
        {std::string(200'000, '['), 200, "", "parse json data failed!"},
        {std::string(1 << 20, ' ') + document({}, {}), 200, "", "the body is too long"},
        {document({}, {}), 500, "", "status 500"},
        {"", 302, "Location: file://" + data.write("local.json", document({}, {})) + "\r\n", "response failed"},
        {"", 302, "Location: " + kDocumentPath + "\r\n", "response failed"},
        {wrap(R"({"adsimages": [{"packagename": "x", "adsimageurl": "/../record.zr"}], "infos": {}})"), 200, "",
         "数据不完整！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        run([&](Server& server) { server.serve(kDocumentPath, c.body, c.status, c.headers); },
            [&](Game& game, Server& server) {
                const LogCapture log;
                manager();
                awaitAnswers(game, [&] { return log.count(c.logged) > 0; });
                EXPECT_THAT(packages(), ElementsAre("a"));
                // A redirect may ask for the document more than once, so the number is left open;
                // what matters is that no image is requested.
                EXPECT_THAT(server.requests(), testing::Each(kDocumentPath));
            });
        EXPECT_EQ(cachedDocument(), good);
        EXPECT_THAT(cachedFiles(), UnorderedElementsAre("promotionCache.json", "record.zr", "a.png"));
    }
}

TEST_F(PromotionFetch, WhatIsNoFitImageIsNotCachedAndTheQueueMovesOn) {
    Server server;
    // These images are replaced below: a web page, the first 60 bytes of a PNG, one with a very
    // long side but just 16,000 pixels, and one of 4,000,000 pixels. Only good.png remains fit,
    // and it comes last to show that the queue gets past the others.
    server.publish({}, {"page", "cut", "long", "huge", "good"});
    server.serve("/icons/page.png", "<html></html>");
    server.serve("/icons/cut.png", png(64, 64).substr(0, 60));
    server.serve("/icons/long.png", png(8000, 2));
    server.serve("/icons/huge.png", png(2000, 2000));
    Game game(server.save(), {.dataDir = data.path()});
    const LogCapture log;
    awaitPrepared(game);

    EXPECT_EQ(log.count("image save to local failed!"), 4);
    EXPECT_EQ(manager()->getPromotionData().at(0).getIconLocalFilePath(), "");
    EXPECT_THAT(cachedFiles(), UnorderedElementsAre("promotionCache.json", "record.zr", "good.png"));
}

TEST_F(PromotionFetch, AFailedDownloadEndsTheRunsDownloads) {
    Server server;
    server.publish({}, {"a", "b"});
    server.serve("/icons/a.png", "", 503);
    Game game(server.save());
    const LogCapture log;
    manager();
    awaitAnswers(game, [&] { return log.count("status 503") > 0; });
    EXPECT_FALSE(manager()->isPromotionPrepared());
    // The document and a.png; b.png is not asked for after the 503.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(PromotionFetch, WithNoServerSetNothingIsRequested) {
    makeGamesOwn(data.path());
    data.write("promotion/promotionCache.json", document({}, {app("a")}));
    Game game({}, {.dataDir = data.path()});
    const LogCapture log;
    EXPECT_THAT(packages(), ElementsAre("a"));
    // A request for an address with no host would fail at once.
    int frames = 0;
    // Each check sleeps 5 ms first, so 41 of them give a request at least 205 ms to fail.
    awaitAnswers(game, [&] { return ++frames > 40; });
    EXPECT_EQ(log.count("response failed"), 0);
}

TEST(PromotionCache, NoNameReachesOutsideTheFolderOrTheCachesOwnFiles) {
    const Sandbox data;
    auto* cache = PromotionAssetsManager::getInstance();
    const std::string save = data.write("settings.db", "save");
    const std::string cached = data.write("promotion/promotionCache.json", "document");
    const std::string stale = data.write("promotion/stale.png", "image");
    // A parent path, an absolute path, the cache's own document in two spellings, and a new file
    // outside the folder.
    const ValueVector names = {"../settings.db", save, "promotionCache.json", "./promotionCache.json", "../fresh.png"};

    const RefPtr<Image> image = makeRef<Image>(Bitmap(1, 1));
    for (const Value& name : names) EXPECT_EQ(cache->cacheResource(name.asString(), image), "") << name.asString();
    EXPECT_FALSE(std::filesystem::exists(data / "fresh.png"));

    ValueVector record = names;
    // The entry that is no string and the refused names come before stale.png, so its removal
    // shows that the sweep carries on past them.
    record.insert(record.end(), {Value(ValueMap()), "stale.png"});
    writePropertyList(data / "promotion/record.zr", record);
    cache->removeUnusedResource();
    EXPECT_TRUE(std::filesystem::exists(save) && std::filesystem::exists(cached));
    EXPECT_FALSE(std::filesystem::exists(stale));
}
