#include "Classes/KivraFramework/CrossPlatformAPI/social/BVSocialNetwork.h"

#include "Classes/KivraFramework/CrossPlatformAPI/social/BVSocialNetworkJNI.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Engine/core/Immortal.h"
#include "Engine/storage/Settings.h"

using namespace engine;

BVSocialNetwork* BVSocialNetwork::getInstance() { return &immortal<BVSocialNetwork>(); }

void BVSocialNetwork::shareWithImage(Image* image) {
    BVSystemFunction().saveToAlbum(image, std::bind_front(&BVSocialNetwork::onShareImageSaved, this), "share");
}

void BVSocialNetwork::onShareImageSaved(bool saved) {
    const std::string path = Settings::getInstance()->getString(KEY_SHARE_PATH);
    if (saved && !path.empty()) BVSocialNetworkJNI::getInstance()->shareWithImage(path);
}
