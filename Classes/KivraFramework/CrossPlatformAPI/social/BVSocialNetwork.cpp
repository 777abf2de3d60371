/*
 * Saves the picture through BVSystemFunction, then reads the saved path back from the settings and
 * hands it to the Java side.
 */
#include "Classes/KivraFramework/CrossPlatformAPI/social/BVSocialNetwork.h"

#include "Classes/KivraFramework/CrossPlatformAPI/social/BVSocialNetworkJNI.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Engine/core/Immortal.h"
#include "Engine/storage/Settings.h"

using namespace engine;

BVSocialNetwork* BVSocialNetwork::getInstance() { return &immortal<BVSocialNetwork>(); }

bool BVSocialNetwork::shareWithImage(Image* image) {
    bool shared = false;
    // The lambda may refer to a local variable only because saveToAlbum calls back before it
    // returns.
    BVSystemFunction().saveToAlbum(
        image, [&](bool saved) { shared = onShareImageSaved(saved); }, "share");
    return shared;
}

bool BVSocialNetwork::onShareImageSaved(bool saved) {
    const std::string path = Settings::getInstance()->getString(KEY_SHARE_PATH);
    // The path alone proves nothing, as saveToAlbum stores it even when the save then fails.
    if (!saved || path.empty()) return false;
    BVSocialNetworkJNI::getInstance()->shareWithImage(path);
    return true;
}
