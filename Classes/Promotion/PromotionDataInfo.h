/*
 * Holds what the promotion list shows of one app. The icon's address and local path are set
 * separately, and the two together tell whether there is a file to show.
 */
#pragma once

#include <string>

// One of our other apps.
class PromotionDataInfo {
public:
    const std::string& getPackageNamge() const { return packageName; }
    void setPackageNamge(std::string value) { packageName = std::move(value); }
    const std::string& getIconURL() const { return iconUrl; }
    void setIconURL(std::string value) { iconUrl = std::move(value); }
    const std::string& getAppName() const { return appName; }
    void setAppName(std::string value) { appName = std::move(value); }
    const std::string& getAppDescription() const { return description; }
    void setAppDescription(std::string value) { description = std::move(value); }
    bool getIsNewApp() const { return isNew; }
    void setIsNewApp(bool value) { isNew = value; }
    // The icon's address while it waits for its download, and empty if it could not be saved.
    const std::string& getIconLocalFilePath() const { return iconPath; }
    void setIconLocalFilePath(std::string value) { iconPath = std::move(value); }

    // With the address "x/b.png", the path "x/b.png" gives false and "promotion/b.png" gives true.
    // A new record has an empty path, so it has no icon either.
    bool hasIcon() const { return !iconPath.empty() && iconPath != iconUrl; }

private:
    std::string packageName;
    std::string iconUrl;
    std::string appName;
    std::string description;
    bool isNew = false;
    std::string iconPath;
};
