/*
 * Offers the host's services to game code by passing calls to the SystemFunctionManager singleton,
 * with null C strings turned into empty ones. saveToAlbum does the one longer job: it asks for the
 * storage, makes the folder, picks a free name, writes the picture, reports the outcome and calls
 * refreshDCIM. The path it picks goes into the settings, where BVSocialNetwork reads it back.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"

#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/android/SystemFunctionManager.h"
#include "Classes/KivraFramework/Util/FileUtility.h"
#include "Classes/KivraFramework/Util/TimeUtil.h"
#include "Engine/core/Log.h"
#include "Engine/render/Image.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {

SystemFunctionManager* manager() { return SystemFunctionManager::getInstance(); }

// A std::string must not be built from a null pointer, so null becomes "".
std::string textOf(const char* text) { return text ? text : ""; }

// Named by the time, or by the next free millisecond, so that no picture replaces another.
std::string unusedPicturePath(const std::string& folder) {
    // If the clock says 1000 and 1000.png and 1001.png exist, the result is 1002.png. This only
    // picks a name: the file appears when the caller writes it.
    for (auto millis = TimeUtil::currentTimeMillis();; ++millis) {
        std::string path = folder + "/" + std::to_string(millis) + ".png";
        if (!FileUtils::getInstance()->isFileExist(path)) return path;
    }
}

}  // namespace

void BVSystemFunction::popAlertDialog(const char* message, const char* cancelLabel) {
    manager()->popAlertDialog(textOf(message), textOf(cancelLabel));
}

void BVSystemFunction::saveToAlbum(Image* image, const std::function<void(bool)>& callback, const std::string& folder) {
    const std::string storage = getSDCardPath();
    const std::string folderPath = storage + "/" + folder;
    const bool hasStorage = !storage.empty();
    // Without storage, the folder "share" would become "/share" at the root of the file system, so
    // no folder is made and no picture is written.
    if (hasStorage) FileUtility::createDirectory(folderPath.c_str());

    const std::string path = unusedPicturePath(folderPath);
    logInfo("1234{}", path);
    // Must come before the callback, since onShareImageSaved reads the path from this setting. It
    // is set whatever the outcome of the save.
    Settings::getInstance()->setString(KEY_SHARE_PATH, path);

    // Tested from left to right, so a null image is not dereferenced. No storage, no image and a
    // failed write all report false.
    const bool saved = hasStorage && image && image->saveToFile(path);
    if (callback) callback(saved);
    refreshDCIM(path);
}

void BVSystemFunction::refreshDCIM(const std::string& path) {
    logInfo("virtual void BVSystemFunction::refreshDCIM(const string&)");
    manager()->refreshDCIM(path);
}

std::string BVSystemFunction::getSDCardPath() { return manager()->getSdCardPath(); }

int BVSystemFunction::listAssetFiles(const std::string& path) { return manager()->listAssetFiles(path); }

std::string BVSystemFunction::getJointFilesNameAtPath(const std::string& path) {
    return manager()->getJointFilesNameAtPath(path);
}

void BVSystemFunction::sendEmail(const char* subject, const char* body) {
    manager()->sendEmail(textOf(subject), textOf(body));
}

void BVSystemFunction::sendEmailAndFilePic(const char* subject, const char* body, const char* picturePath) {
    manager()->sendEmailAndFilePic(textOf(subject), textOf(body), textOf(picturePath));
}

void BVSystemFunction::contactUs() { manager()->contactUs(); }

void BVSystemFunction::rateUs() { manager()->rateUs(); }
void BVSystemFunction::rating() { manager()->rating(); }
void BVSystemFunction::go2MarketDetail(const std::function<void()>& callback) { manager()->go2MarketDetail(callback); }

void BVSystemFunction::showPromotionDetail(const std::string& packageName) {
    manager()->showPromotionDetail(packageName);
}

void BVSystemFunction::showMoreGame() { manager()->showMoreGame(); }
void BVSystemFunction::showPrivacy() { manager()->showPrivacy(); }

// The mode is not used: Launch and Resume both lead to doNewsBlast.
void BVSystemFunction::showNewsBlast(NewsBlastMode) {
    logInfo("virtual void BVSystemFunction::showNewsBlast(NewsBlastMode)");
    manager()->doNewsBlast();
}

void BVSystemFunction::showOfficalWebsite() { manager()->showOfficalWebsite(); }

bool BVSystemFunction::checkNetworkAvailable() { return manager()->checkNetworkAvailable(); }
bool BVSystemFunction::isTablet() { return manager()->isTabletAvailable(); }
// Gives 0 while no host is bound, so a caller that divides by it must check first.
float BVSystemFunction::densityScale() { return manager()->densityScale(); }
void BVSystemFunction::setMultipleTouchEnabled(bool enabled) { manager()->setMultipleTouchEnabled(enabled); }
bool BVSystemFunction::isMultipleTouchEnabled() { return manager()->isMultipleTouchEnabled(); }
std::string BVSystemFunction::getAppVersionString() { return manager()->getAppVersionString(); }
std::string BVSystemFunction::getPackageName() { return manager()->getPackageName(); }
