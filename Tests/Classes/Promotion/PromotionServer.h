#pragma once

#include <fmt/format.h>

#include <thread>

#include "Classes/Promotion/PromotionManager.h"
#include "Engine/render/image/ImageCodec.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/HttpServer.h"

// A promotion server on loopback, and the pieces of the documents that it publishes.
namespace promotion {

inline const std::string kDocumentPath = "/appir/appid/com.zarnic.cakeshop.json";

inline std::string png(int width, int height) { return *engine::codec::encodePng({width, height}, true); }

// Package NAME has the banner /ads/NAME_ad.png and the icon /icons/NAME.png.
inline std::string banner(const std::string& name) {
    return fmt::format(R"({{"packagename": "{0}", "adsimageurl": "/ads/{0}_ad.png"}})", name);
}

inline std::string app(const std::string& name, const std::string& more = "") {
    return fmt::format(R"({{"packagename": "{0}", "iconurl": "/icons/{0}.png", "appname": "App {0}", )"
                       R"("description": "About {0}"{1}}})",
                       name, more);
}

// The outer document around an inner one.
inline std::string wrap(const std::string& inner) {
    std::string escaped;
    for (const char c : inner) escaped += c == '"' || c == '\\' ? std::string{'\\', c} : std::string{c};
    return R"({"promotion_config": ")" + escaped + R"("})";
}

inline std::string document(const std::vector<std::string>& banners, const std::vector<std::string>& apps) {
    return wrap(fmt::format(R"({{"enable": true, "adsimages": [{}], "infos": [{}]}})", fmt::join(banners, ","),
                            fmt::join(apps, ",")));
}

class Server : public HttpServer {
public:
    // Publishes a document of those packages, with their images. The apps named "new..." are new.
    void publish(const std::vector<std::string>& banners, const std::vector<std::string>& apps, int bannerWidth = 600) {
        std::vector<std::string> bannerTexts, appTexts;
        for (const std::string& name : banners) {
            bannerTexts.push_back(banner(name));
            serve("/ads/" + name + "_ad.png", png(bannerWidth, 280));
        }
        for (const std::string& name : apps) {
            appTexts.push_back(app(name, name.starts_with("new") ? R"(, "isnewapp": true)" : ""));
            serve("/icons/" + name + ".png", png(256, 256));
        }
        serve(kDocumentPath, document(bannerTexts, appTexts));
    }

    Save save() const { return {.others = {{KEY_PROMOTION_SERVER, address()}}}; }
};

// Frames take no real time, and answers do.
inline void awaitAnswers(Game& game, const std::function<bool()>& done) {
    const auto doneAfterAPause = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
    };
    game.waitUntil(doneAfterAPause, "the promotion server");
}

inline void awaitPrepared(Game& game) {
    awaitAnswers(game, [] { return PromotionManager::getInstance()->isPromotionPrepared(); });
}

}  // namespace promotion
