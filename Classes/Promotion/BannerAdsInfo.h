#pragma once

#include <string>

// One banner of the promotion popup.
class BannerAdsInfo {
public:
    const std::string& getPackageNamge() const { return packageName; }
    void setPackageNamge(std::string value) { packageName = std::move(value); }
    const std::string& getAppName() const { return appName; }
    void setAppName(std::string value) { appName = std::move(value); }
    const std::string& getAdsImageUrl() const { return imageUrl; }
    void setAdsImageUrl(std::string value) { imageUrl = std::move(value); }
    // The image's address while it waits for its download, and empty if it could not be saved.
    const std::string& getAdsImageLocalFilePath() const { return imagePath; }
    void setAdsImageLocalFilePath(std::string value) { imagePath = std::move(value); }

    bool hasImage() const { return !imagePath.empty() && imagePath != imageUrl; }

private:
    std::string packageName;
    std::string appName;
    std::string imageUrl;
    std::string imagePath;
};
