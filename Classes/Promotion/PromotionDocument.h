#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Classes/Promotion/BannerAdsInfo.h"
#include "Classes/Promotion/PromotionDataInfo.h"

// What the promotion server publishes: a JSON object whose member "promotion_config" is a string that holds another.
//
//     {"enable": true,
//      "adsimages": [{"packagename": "a.b", "adsimageurl": "/ads/b.png", "appname": "optional"}],
//      "infos": [{"packagename": "a.b", "iconurl": "/icons/b.png", "appname": "B", "description": "Fun",
//                 "isnewapp": false}]}
//
// The server is not trusted. An element that is incomplete, has a member of the wrong type, or whose address could
// lead to another host or out of the cache, is logged and left out.
struct PromotionDocument {
    static constexpr std::size_t kMaxBytes = 256 << 10;
    // Of each list. Every element costs a download and a texture.
    static constexpr std::size_t kMaxElements = 50;

    // Image addresses are made whole with `server`. Elements that promote `ownPackage` are left out.
    static PromotionDocument parse(const std::string& text, const std::string& server, const std::string& ownPackage);

    // The name under which the image of that address is cached.
    static std::string fileNameOf(const std::string& url);

    // False if reading stopped at a fault. What came before the fault is still here.
    bool complete = false;
    std::optional<bool> enable;
    // Without their local paths.
    std::vector<BannerAdsInfo> banners;
    std::vector<PromotionDataInfo> apps;
};
