#pragma once

#include <string>
#include <vector>

#include "Classes/KivraFramework/DelegateManager.h"
#include "Classes/KivraFramework/SingleTon.h"
#include "Classes/Promotion/BannerAdsInfo.h"
#include "Classes/Promotion/PromotionDataInfo.h"
#include "Classes/Promotion/PromotionRequestDelegate.h"

namespace engine {
struct HttpResponse;
}

// The setting that holds the server's scheme and host, with no slash at the end. While it is empty, which it is
// unless someone sets it, no request is sent.
inline constexpr const char* KEY_PROMOTION_SERVER = "promotion_server";

// The banners and apps that the promotion shows. Its first use reads the cached document and asks the server for the
// current one. The lists come from the cached document if there is one, so what the server has changed shows at the
// next start. Missing images are downloaded one at a time.
class PromotionManager : public SingleTon<PromotionManager>, public DelegateManager<PromotionRequestDelegate> {
public:
    const std::vector<PromotionDataInfo>& getPromotionData() const { return apps; }
    const std::vector<BannerAdsInfo>& getBannerAdsInfos() const { return banners; }
    bool isPromotionPrepared() const { return prepared; }
    bool isPromotionEnbale() const { return enabled; }
    // Empty for a package that is not promoted.
    std::string getAppNameByPackageName(const std::string& package) const;

    // As StringHelper's: both change their argument.
    static std::vector<std::string> split(std::string& text, const std::string& delimiter);
    static std::string trim(std::string& text);

private:
    friend class SingleTon<PromotionManager>;
    PromotionManager();

    void initialization();
    bool parseLocalPromotionConfig();
    bool parsePromotionConfigJsonString(const std::string& text);
    // The image's path if it is cached. Otherwise its download is queued, and this gives the address back.
    std::string parseRemoteResource(const std::string& url);

    void fetchRemotePromotionConfig();
    void downloadRemoteResource();
    void request(const std::string& url, const char* tag, std::size_t maxBytes);
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void handleJsonResponse(const engine::HttpResponse& response);
    void handleResourceResponse(const engine::HttpResponse& response);
    void finishPreparing();

    const std::string server;
    std::vector<PromotionDataInfo> apps;
    std::vector<BannerAdsInfo> banners;
    std::vector<std::string> downloadQueue;
    bool enabled = false;
    // A failed download leaves this set: the rest of the queue, and the sweep, wait for the next run.
    bool busy = false;
    bool prepared = false;
    bool firstFill = true;
};
