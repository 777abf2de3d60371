/*
 * Turns the game's requests for device and store services into calls on one Java object. Java
 * hands that object over through nativeInit and has it released through nativeDestroy. A method
 * that calls Java first asks canDo or canDoTraced whether an object is bound, then calls the Java
 * method by its name in kMethods; otherwise it does nothing or gives a fallback such as "", 0 or
 * true. In the other direction, Java reports through nativeOnRatingResult, which runs the callback
 * that go2MarketDetail stored.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/jni/JavaEnvHelper.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/android/SystemFunctionManager.h"
#include "Engine/core/Immortal.h"

namespace {

// A row gives the Java name, the JNI signature and the log text for a failed lookup. The signature
// must agree with both Java and the C++ call: "(Ljava/lang/String;)I" takes one String and returns
// an int, as listAssetFiles does with call<int>.
constexpr JavaMethod kMethods[] = {
    {"sendMailByIntent", "(Ljava/lang/String;Ljava/lang/String;)V", "get Method SendEmail id Failed!"},
    {"popAlertDialog", "(Ljava/lang/String;Ljava/lang/String;)V", "get Method popAlertDialog id Failed!"},
    {"makeToast", "(Ljava/lang/String;)V", "get Method makeToast id Failed!"},
    {"showMoreGame", "()V", "get Method ShowMoreGame id Failed!"},
    {"showPrivacy", "()V", "get Method showPrivacy id Failed!"},
    {"go2MarketDetail", "()V", "get MethodGo2MarketDetail id Failed!"},
    {"rating", "()V", "get MethodRating id Failed!"},
    {"contactUs", "()V", "get MethodContactUs id Failed!"},
    {"sendEmailAndAssetPic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     "get MethodSendEmailAndAssetPic id Failed!"},
    {"sendEmailAndFilePic", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     "get MethodSendEmailAndFilePic id Failed!"},
    {"getSdCardPath", "()Ljava/lang/String;", "get MethodGetSdCardPath id Failed!"},
    {"checkNetworkAvailable", "()Z", "get MethodCheckNetworkAvailable id Failed!"},
    {"isTabletAvailable", "()Z", "get MethodIsTableAvailable id Failed!"},
    {"densityScale", "()F", "get MethodDensityScale id Failed!"},
    {"rating", "()V", "get MethodRateUs id Failed!"},
    {"newsBlast", "()V", "get MethodNewsBlast id Failed!"},
    {"refreshDCIM", "(Ljava/lang/String;)V", "get MethodRefreshDCIM id Failed!"},
    {"listAssetFiles", "(Ljava/lang/String;)I", "get MethodListAsset id Failed!"},
    {"getJointFilesNameAtPath", "(Ljava/lang/String;)Ljava/lang/String;",
     "get MethodGetJointFilesNameAtPath id Failed!"},
    {"setMultipleTouchEnabled", "(Z)V", "get MethodSetMultipleTouchEnabled id Failed!"},
    {"isMultipleTouchEnabled", "()Z", "get MethodIsMultipleTouchEnabled id Failed!"},
    {"getAppVersionString", "()Ljava/lang/String;", "get MethodGetAppVersionString id Failed!"},
    {"getPackageName", "()Ljava/lang/String;", "get MethodGetPackageName id Failed!"},
    {"showPromotionDetail", "(Ljava/lang/String;)V", "get MethodShowPromotionDetail id Failed!"},
};

// With needsEveryMethod, one method that Java lacks leaves the manager without a host object, so
// isBound alone tells that all of them are there. A row added above without its Java method would
// turn every service into its fallback.
constexpr JavaService kService{.methods = kMethods,
                               .noClass = "get VXSystemFunction class Failed!",
                               .noObject = "Cache stSFJava Failed!",
                               .needsEveryMethod = true};

constexpr char kSourcePath[] =
    "Classes/KivraFramework/CrossPlatformAPI/systemfunction/android/SystemFunctionManager_Android";

}  // namespace

SystemFunctionManager* SystemFunctionManager::getInstance() { return &engine::immortal<SystemFunctionManager>(); }

bool SystemFunctionManager::init(JNIEnv* env, jobject object) {
    logFromJni("bool SystemFunctionManager::init(JNIEnv*, jobject)");
    return java.bind(env, object, kService);
}

// The Java object goes first, so that new calls fall back; then the callback is dropped, so that a
// late rating report finds nothing to run. A later init can bind a new object.
void SystemFunctionManager::destroy() {
    getInstance()->java.release();
    getInstance()->ratingCallback.set(nullptr);
}

// The operation is only a name for the log and need not be the Java name: sendEmail calls
// "sendMailByIntent", but unbound it logs "SystemFunctionManager::sendEmail() failed!".
bool SystemFunctionManager::canDo(std::string_view operation) const {
    if (java.isBound()) return true;
    logFromJni("SystemFunctionManager::" + std::string(operation) + "() failed!");
    return false;
}

bool SystemFunctionManager::canDoTraced(std::string_view operation) const {
    if (!canDo(operation)) return false;
    // The inner parentheses make a std::string first; without them this would add two char
    // pointers, which does not compile.
    logFromJni(kSourcePath + (" " + std::string(operation)));
    return true;
}

void SystemFunctionManager::popAlertDialog(const std::string& message, const std::string& cancelLabel) {
    if (canDo("popAlertDialog")) java.call("popAlertDialog", message, cancelLabel);
}

void SystemFunctionManager::makeToast(const std::string& text) {
    if (canDo("makeToast")) java.call("makeToast", text);
}

std::string SystemFunctionManager::getSdCardPath() {
    // FilePath keeps the bytes of the path exact, since the names of saved pictures are built on
    // it. The fallback "" is how saveToAlbum knows that there is no storage.
    return canDo("getSdCardPath") ? java.call<FilePath>("getSdCardPath").bytes : "";
}

void SystemFunctionManager::refreshDCIM(const std::string& path) {
    if (canDoTraced("refreshDCIM")) java.call("refreshDCIM", path);
}

int SystemFunctionManager::listAssetFiles(const std::string& path) {
    return canDoTraced("listAssetFiles") ? java.call<int>("listAssetFiles", path) : 0;
}

std::string SystemFunctionManager::getJointFilesNameAtPath(const std::string& path) {
    return canDo("getJointFilesNameAtPath") ? java.call<std::string>("getJointFilesNameAtPath", path) : "";
}

void SystemFunctionManager::sendEmail(const std::string& subject, const std::string& body) {
    if (canDo("sendEmail")) java.call("sendMailByIntent", subject, body);
}

void SystemFunctionManager::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                                const std::string& path) {
    if (canDo("sendEmailAndFilePic")) java.call("sendEmailAndFilePic", subject, body, path);
}

void SystemFunctionManager::sendEmailAndAssetPic(const std::string& subject, const std::string& body,
                                                 const std::string& asset) {
    if (canDo("sendEmailAndAssetPic")) java.call("sendEmailAndAssetPic", subject, body, asset);
}

void SystemFunctionManager::contactUs() {
    if (canDo("ContactUs")) java.call("contactUs");
}

void SystemFunctionManager::rateUs() {
    // Shares Java's "rating" with the method below; only the name in the failure log differs.
    if (canDo("rateUs")) java.call("rating");
}

void SystemFunctionManager::rating() {
    if (canDo("rating")) java.call("rating");
}

void SystemFunctionManager::go2MarketDetail(const std::function<void()>& callback) {
    if (!canDo("Go2MarketDetail")) return;
    // Stored before the call, since the report comes on a Java thread and may arrive before the
    // call returns. Without a host nothing is stored.
    if (callback) ratingCallback.set(callback);
    java.call("go2MarketDetail");
}

void SystemFunctionManager::OnRatingResult() {
    // Unlike the privacy callback, this one stays in place, so the next report runs it again. A
    // copy is called, so it may be replaced or cleared meanwhile.
    if (const auto callback = ratingCallback.get()) callback();
}

void SystemFunctionManager::showPromotionDetail(const std::string& packageName) {
    if (canDoTraced("showPromotionDetail")) java.call("showPromotionDetail", packageName);
}

void SystemFunctionManager::showMoreGame() {
    if (canDo("showMoreGame")) java.call("showMoreGame");
}

void SystemFunctionManager::showPrivacy() {
    if (canDo("showPrivacy")) java.call("showPrivacy");
}

void SystemFunctionManager::doNewsBlast() {
    if (canDoTraced("doNewsBlast")) java.call("newsBlast");
}

bool SystemFunctionManager::checkNetworkAvailable() {
    // With no object canDo is false, so the || gives true without calling Java.
    return !canDo("checkNetworkAvailable") || java.call<bool>("checkNetworkAvailable");
}

bool SystemFunctionManager::isTabletAvailable() {
    return !canDo("isTabletAvailable") || java.call<bool>("isTabletAvailable");
}

float SystemFunctionManager::densityScale() { return canDo("densityScale") ? java.call<float>("densityScale") : 0; }

void SystemFunctionManager::setMultipleTouchEnabled(bool enabled) {
    if (canDoTraced("setMultipleTouchEnabled")) java.call("setMultipleTouchEnabled", enabled);
}

bool SystemFunctionManager::isMultipleTouchEnabled() {
    // The && makes this false without a host, unlike checkNetworkAvailable.
    return canDo("isMultipleTouchEnabled") && java.call<bool>("isMultipleTouchEnabled");
}

std::string SystemFunctionManager::getAppVersionString() {
    return canDo("getAppVersionString") ? java.call<std::string>("getAppVersionString") : "";
}

std::string SystemFunctionManager::getPackageName() {
    return canDo("getPackageName") ? java.call<std::string>("getPackageName") : "";
}

extern "C" {

// Java finds these functions by name, built from package, class and method, so a rename on either
// side needs the same on the other.
JNIEXPORT jboolean JNICALL Java_com_common_android_systemfunction_BVSystemFunction_nativeInit(JNIEnv* env,
                                                                                              jobject self) {
    logFromJni(__func__);
    return SystemFunctionManager::getInstance()->init(env, self);
}

JNIEXPORT void JNICALL Java_com_common_android_systemfunction_BVSystemFunction_nativeDestroy(JNIEnv*, jobject) {
    SystemFunctionManager::destroy();
}

JNIEXPORT void JNICALL Java_com_common_android_systemfunction_BVSystemFunction_nativeOnRatingResult(JNIEnv*, jobject) {
    SystemFunctionManager::getInstance()->OnRatingResult();
}

}  // extern "C"
