/*
 * Feeds broken and odd promotion texts to the parser and checks how much of each survives. There
 * are three outcomes: a text that can't be read as a whole yields nothing, a bad element is
 * dropped with one log line while its neighbours stay, and a list of the wrong type stops the
 * reading but keeps what came before it. The helpers put each bad piece into an otherwise good
 * document, so only that piece can cause the result.
 */
#include "Classes/Promotion/PromotionDocument.h"

#include <gtest/gtest.h>

#include "Tests/Classes/Promotion/PromotionServer.h"
#include "Tests/Support/LogCapture.h"

using namespace promotion;

namespace {

PromotionDocument parse(const std::string& text) { return PromotionDocument::parse(text, "http://host", "own"); }

std::string bannerAt(const std::string& address) {
    return R"({"packagename": "x", "adsimageurl": ")" + address + "\"}";
}

}  // namespace

TEST(PromotionDocument, AHostileDocumentIsRefusedWhole) {
    // Nesting this deep would exhaust the stack of a parser that calls itself for each level
    // without a limit.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"no JSON", "<html>Log in to the hotel's network</html>"},
        {"cut short", document({}, {app("a")}).substr(0, 60)},
        {"an array", "[1]"},
        {"an object for the inner text", R"({"promotion_config": {"enable": true}})"},
        {"a number for the inner text", R"({"promotion_config": 7})"},
        {"an inner array", wrap("[]")},
        {"deep outside", deep},
        {"deep inside", wrap(R"({"enable": true, "x": )" + deep + "}")},
        {"too long", document({}, {app("a")}) + std::string(PromotionDocument::kMaxBytes, ' ')},
        {"bad UTF-8", document({}, {app("\xE4\xB8")})},
    };
    for (const auto& c : cases) {
        const PromotionDocument read = parse(c.text);
        // enable is an optional and counts here as soon as it holds a value, so even a false that
        // was read would fail the check.
        EXPECT_FALSE(read.complete || read.enable || !read.apps.empty()) << c.what;
    }
}

TEST(PromotionDocument, AHostileElementCostsOnlyItself) {
    const std::vector<std::string> banners = {
        "7",
        R"({"packagename": "x"})",
        R"({"packagename": 0.0000000000001e-2147483639, "adsimageurl": "/x.png"})",
        R"({"packagename": "x", "adsimageurl": ["/x.png"]})",
        R"({"packagename": "x", "adsimageurl": "/x.png", "appname": null})",
        bannerAt("@evil.example/x.png"),
        bannerAt(".evil.example/x.png"),
        bannerAt("file:///etc/passwd"),
        bannerAt("/x.png HTTP/1.0\\r\\nHost: evil"),
        bannerAt("/ads/"),
        bannerAt("/ads/.."),
        bannerAt("/ads/record.zr"),
        bannerAt("/ads/record.zr\\u0000.png"),
        bannerAt("/ads/promotionCache.json"),
        bannerAt("/ads/promotionCache.json.writing"),
        bannerAt("/" + std::string(300, 'x')),
    };
    const std::vector<std::string> apps = {
        app("x", R"(, "isnewapp": "yes")"),
        R"({"packagename": "x", "iconurl": "/x.png", "appname": "X"})",
        R"({"packagename": "x", "iconurl": "/x.png", "appname": "X", "description": ")" + std::string(9999, 'x') +
            "\"}",
    };
    const auto expectOnlyTheGood = [](const std::string& text, const std::string& element) {
        const LogCapture log;
        const PromotionDocument read = parse(text);
        EXPECT_TRUE(read.complete) << element;
        // The good element comes after the bad one, so it is found only if reading goes on past
        // the bad one.
        EXPECT_EQ(read.banners.size() + read.apps.size(), 1u) << element;
        EXPECT_EQ(log.count("数据不完整！"), 1) << element;
    };
    for (const std::string& bad : banners) expectOnlyTheGood(document({bad, banner("good")}, {}), bad);
    for (const std::string& bad : apps) expectOnlyTheGood(document({}, {bad, app("good")}), bad);
}

TEST(PromotionDocument, KeepsWhatCameBeforeAListThatIsNoArray) {
    const PromotionDocument read =
        parse(wrap(R"({"enable": true, "adsimages": [)" + banner("a") + R"(], "infos": 1})"));
    EXPECT_FALSE(read.complete);
    EXPECT_EQ(read.enable, true);
    EXPECT_EQ(read.banners.size(), 1u);
}

TEST(PromotionDocument, IgnoresAnOddSwitchOurOwnPackageAndAFlood) {
    // The text "true" is no boolean, so the switch stays unset, which differs from being false.
    EXPECT_FALSE(parse(wrap(R"({"enable": "true"})")).enable.has_value());
    // The banner carries the package name given to parse() as our own and is left out. The 1000
    // equal apps aren't merged, only cut off at the limit.
    const PromotionDocument read = parse(document({banner("own")}, std::vector(1000, app("a"))));
    EXPECT_TRUE(read.banners.empty());
    EXPECT_EQ(read.apps.size(), PromotionDocument::kMaxElements);
}
