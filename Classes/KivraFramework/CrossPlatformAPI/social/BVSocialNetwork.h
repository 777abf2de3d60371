#pragma once

#include <functional>

#include "Classes/KivraFramework/CrossPlatformAPI/Guarded.h"

namespace engine {
class Image;
}

// Shares a picture: saves it to the external storage and hands the file to the host.
class BVSocialNetwork {
public:
    static BVSocialNetwork* getInstance();

    using ResultCallback = std::function<void(int result)>;

    // False if the picture could not be saved for the host, which then hears nothing.
    bool shareWithImage(engine::Image* image);
    bool onShareImageSaved(bool saved);

    // The callback runs on a Java thread.
    ResultCallback getOnSocialNeworkResult() const { return resultCallback.get(); }
    void setOnSocialNeworkResult(ResultCallback callback) { resultCallback.set(std::move(callback)); }

private:
    Guarded<ResultCallback> resultCallback;
};
