#pragma once

#include <functional>
#include <string>

#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaPeer.h"

// The bridge to com.common.android.systemfunction.BVSystemFunction. It has either every Java method or no host object;
// without one, each call logs its failure and gives a fallback.
class SystemFunctionManager {
public:
    static SystemFunctionManager* getInstance();

    bool init(JNIEnv* env, jobject object);
    // Makes the manager as good as new. It is not freed, since the game thread may be in the middle of a call.
    static void destroy();

    void popAlertDialog(const std::string& message, const std::string& cancelLabel);
    void makeToast(const std::string& text);

    std::string getSdCardPath();
    void refreshDCIM(const std::string& path);
    int listAssetFiles(const std::string& path);
    std::string getJointFilesNameAtPath(const std::string& path);

    void sendEmail(const std::string& subject, const std::string& body);
    void sendEmailAndFilePic(const std::string& subject, const std::string& body, const std::string& path);
    void sendEmailAndAssetPic(const std::string& subject, const std::string& body, const std::string& asset);
    void contactUs();

    void rateUs();
    void rating();
    void go2MarketDetail(const std::function<void()>& callback);
    void OnRatingResult();
    void showPromotionDetail(const std::string& packageName);
    void showMoreGame();
    void showPrivacy();
    void doNewsBlast();
    void showOfficalWebsite() {}

    bool checkNetworkAvailable();
    bool isTabletAvailable();
    float densityScale();
    void setMultipleTouchEnabled(bool enabled);
    bool isMultipleTouchEnabled();
    std::string getAppVersionString();
    std::string getPackageName();

private:
    // Whether there is a host object. If not, logs that the operation failed.
    bool canDo(std::string_view operation) const;
    // The same, and logs the operation when it goes ahead.
    bool canDoTraced(std::string_view operation) const;

    JavaPeer java;
    Guarded<std::function<void()>> ratingCallback;
};
