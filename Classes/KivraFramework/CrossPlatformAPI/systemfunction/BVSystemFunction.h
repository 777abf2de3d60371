#pragma once

#include <functional>
#include <string>

namespace engine {
class Image;
}

enum class NewsBlastMode { Launch, Resume };

// The setting that holds the path of the picture that saveToAlbum wrote last.
inline constexpr char KEY_SHARE_PATH[] = "ShareAndroid";

// The host's device and store services. It has no state: make one wherever it is needed. Game thread only.
class BVSystemFunction {
public:
    // With a cancel label this is the exit alert, and the host quits on confirm.
    void popAlertDialog(const char* message, const char* cancelLabel);

    // Writes a PNG into a folder of the external storage, and calls back with the outcome before it returns.
    void saveToAlbum(engine::Image* image, const std::function<void(bool)>& callback, const std::string& folder);
    void refreshDCIM(const std::string& path);
    std::string getSDCardPath();

    int listAssetFiles(const std::string& path);
    // The names in an asset folder, joined by ",".
    std::string getJointFilesNameAtPath(const std::string& path);

    void sendEmail(const char* subject, const char* body);
    void sendEmailAndFilePic(const char* subject, const char* body, const char* picturePath);
    void contactUs();

    void rateUs();
    void rating();
    void goToStoreAndRateUs() { rating(); }
    // The callback runs on a Java thread, each time the host reports; an empty one keeps the last.
    void go2MarketDetail(const std::function<void()>& callback);
    void showPromotionDetail(const std::string& packageName);
    void showMoreGame();
    void showPrivacy();
    void showNewsBlast(NewsBlastMode mode);
    void showOfficalWebsite();
    void makeToast(const char*) {}

    // Both are true while there is no host to ask.
    bool checkNetworkAvailable();
    bool isTablet();
    float densityScale();
    void setMultipleTouchEnabled(bool enabled);
    bool isMultipleTouchEnabled();
    std::string getAppVersionString();
    std::string getPackageName();
};
