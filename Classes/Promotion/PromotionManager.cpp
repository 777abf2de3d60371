/*
 * Fills the lists of banners and apps from a JSON document, then collects the images they name.
 * The cached document and the server's go through the same parser, and firstFill decides whether
 * the records are added to the lists or only their images are looked up. Each image answer writes
 * its path into the records with that address and starts the next download. Once the queue is
 * empty, unused files are swept away and the delegates are told, once in a run.
 */
#include "Classes/Promotion/PromotionManager.h"

#include <algorithm>
#include <utility>

#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Classes/KivraFramework/Util/StringHelper.h"
#include "Classes/Promotion/PromotionAssetsManager.h"
#include "Classes/Promotion/PromotionDocument.h"
#include "Engine/core/Log.h"
#include "Engine/net/HttpClient.h"
#include "Engine/render/Image.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kDocumentTag = "json";
constexpr const char* kImageTag = "image";
// 4 << 20 is 4,194,304 bytes, the limit for one image download.
constexpr std::size_t kMaxImageBytes = 4 << 20;
// A few kilobytes of PNG can unpack to hundreds of megabytes.
constexpr int kLongestImageSide = 2048;
// The page holds every image as a texture at once.
constexpr int kMostImagePixels = 1024 * 1024;

PromotionAssetsManager* assets() { return PromotionAssetsManager::getInstance(); }

std::string cachedDocumentPath() { return assets()->getLocalAssetsDir() + PromotionAssetsManager::kDocumentFile; }

// Null unless the body is a picture of a reasonable size.
const Image* imageIn(const HttpResponse& response) {
    const Image* image = Image::createWithData(response.body, response.request.url, kLongestImageSide);
    // A picture of 2048 by 512 has exactly kMostImagePixels and passes. One of 2048 by 1024 has
    // twice as many and gives null.
    return image && image->getBitmap().width * image->getBitmap().height <= kMostImagePixels ? image : nullptr;
}

template <class Record>
std::string firstNameIn(const std::vector<Record>& records, const std::string& package) {
    // The first record of the package wins. A package that is not found and a record with an empty
    // name both give an empty string.
    const auto found = std::ranges::find(records, package, &Record::getPackageNamge);
    return found == records.end() ? "" : found->getAppName();
}

}  // namespace

// The setting is read once, so a new value has no effect on a manager that already exists.
PromotionManager::PromotionManager() : server(Settings::getInstance()->getString(KEY_PROMOTION_SERVER)) {
    initialization();
}

void PromotionManager::initialization() {
    // The flag is still true while the cached document is parsed, so that document fills the
    // lists. Clearing it before the server is asked keeps the server's document from adding every
    // record a second time. With no cached document it stays true, and the server's document fills
    // the lists instead.
    if (parseLocalPromotionConfig()) firstFill = false;
    fetchRemotePromotionConfig();
}

bool PromotionManager::parseLocalPromotionConfig() {
    // Only a document that was taken whole is kept, and it is never longer than a download may be.
    const std::optional<std::string> text =
        FileUtils::getInstance()->readFile(cachedDocumentPath(), PromotionDocument::kMaxBytes);
    if (!text) return false;
    // An empty file counts as no document. It is deleted, and false leaves the lists to be filled
    // by the server's answer.
    if (text->empty()) {
        FileUtils::removeFile(cachedDocumentPath());
        return false;
    }
    parsePromotionConfigJsonString(*text);
    return true;
}

// The result tells whether the document was complete and so may be cached. The records that were
// parsed are used either way.
bool PromotionManager::parsePromotionConfigJsonString(const std::string& text) {
    PromotionDocument document = PromotionDocument::parse(text, server, BVSystemFunction().getPackageName());
    // A document that does not give the flag leaves the present value alone.
    enabled = document.enable.value_or(enabled);
    for (BannerAdsInfo& banner : document.banners) {
        // The image is looked up even when the record is not added, so that the images of the
        // newer document are already being fetched for the next start.
        banner.setAdsImageLocalFilePath(parseRemoteResource(banner.getAdsImageUrl()));
        if (firstFill) banners.push_back(banner);
    }
    for (PromotionDataInfo& app : document.apps) {
        app.setIconLocalFilePath(parseRemoteResource(app.getIconURL()));
        if (firstFill) apps.push_back(app);
    }
    // With every image cached no answer will come to finish the work, so it is finished here. This
    // can happen inside the constructor, before any delegate can be registered, which is why users
    // must ask isPromotionPrepared() first.
    if (firstFill && !apps.empty() && downloadQueue.empty()) finishPreparing();
    return document.complete;
}

std::string PromotionManager::parseRemoteResource(const std::string& url) {
    const std::string name = PromotionDocument::fileNameOf(url);
    if (assets()->isResourceCached(name)) return assets()->cacheResource(name, nullptr);
    // The address is queued once for each record that names it. The answer removes all its entries
    // together: with A, B, A in the queue, the answer for A leaves only B.
    downloadQueue.push_back(url);
    downloadRemoteResource();
    return url;
}

void PromotionManager::fetchRemotePromotionConfig() {
    const std::string url = server + "/appir/appid/" + BVSystemFunction().getPackageName() + ".json";
    request(url, kDocumentTag, PromotionDocument::kMaxBytes);
}

void PromotionManager::downloadRemoteResource() {
    if (busy || downloadQueue.empty()) return;
    busy = true;
    // The address stays at the front of the queue until its answer is handled, so an empty queue
    // means that no image is still awaited.
    request(downloadQueue.front(), kImageTag, kMaxImageBytes);
}

void PromotionManager::request(const std::string& url, const char* tag, std::size_t maxBytes) {
    if (server.empty()) return;
    // The tag comes back with the answer and chooses its handler. The callback holds a bare
    // pointer, so the manager must outlive its requests.
    HttpClient::getInstance()->sendImmediate({.url = url, .tag = tag, .maxBodyBytes = maxBytes},
                                             [this](const HttpResponse& answer) { onHttpRequestCompleted(answer); });
}

void PromotionManager::onHttpRequestCompleted(const HttpResponse& response) {
    if (!response.succeeded) {
        logError("response failed");
        logError("error buffer: {}", response.error);
    } else if (response.request.tag == kDocumentTag) {
        handleJsonResponse(response);
    } else if (response.request.tag == kImageTag) {
        handleResourceResponse(response);
    }
}

void PromotionManager::handleJsonResponse(const HttpResponse& response) {
    // An empty or incomplete answer does not replace the cached file, so the next start still has
    // the last complete document.
    if (!response.body.empty() && parsePromotionConfigJsonString(response.body))
        FileUtils::writeFile(cachedDocumentPath(), response.body);
}

void PromotionManager::handleResourceResponse(const HttpResponse& response) {
    // This must be cleared before downloadRemoteResource() is called below, which otherwise
    // returns without sending anything.
    busy = false;
    const std::string& url = response.request.url;
    const std::string path = assets()->cacheResource(PromotionDocument::fileNameOf(url), imageIn(response));
    if (path.empty()) logAssertion("image save to local failed! check logic!");

    // The address leaves the queue even when the path is empty, so one bad picture does not hold
    // up those behind it.
    std::erase(downloadQueue, url);
    // Several records may share one image, so all of them are searched. An image that only the
    // newer document names matches none.
    for (PromotionDataInfo& app : apps)
        if (app.getIconURL() == url) app.setIconLocalFilePath(path);
    for (BannerAdsInfo& banner : banners)
        if (banner.getAdsImageUrl() == url) banner.setAdsImageLocalFilePath(path);

    downloadRemoteResource();
    if (downloadQueue.empty()) finishPreparing();
}

void PromotionManager::finishPreparing() {
    assets()->removeUnusedResource();
    // The sweep may run again when later images arrive, but the exchange gives false only the
    // first time, so the delegates are told once.
    if (!std::exchange(prepared, true)) dispatchDelegateEvent(&PromotionRequestDelegate::onPromotionRequestSuccess);
}

// A banner's name comes before an app's. The apps are searched when no banner has the package or
// its banner has no name.
std::string PromotionManager::getAppNameByPackageName(const std::string& package) const {
    const std::string name = firstNameIn(banners, package);
    return name.empty() ? firstNameIn(apps, package) : name;
}

std::vector<std::string> PromotionManager::split(std::string& text, const std::string& delimiter) {
    return StringHelper::split(text, delimiter);
}

std::string PromotionManager::trim(std::string& text) { return StringHelper::trim(text); }
