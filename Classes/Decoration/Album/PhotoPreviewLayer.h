#pragma once

#include "Classes/KivraFramework/StudioLayer.h"

namespace engine {
class Image;
}

// Shows the photo of a cake that was decorated for fun, to be saved or shared. A tap anywhere else closes it.
class PhotoPreviewLayer : public StudioLayer {
public:
    // `onClosed` runs when the closing animation has ended.
    static void showPhotoPreviewLayer(engine::Node* parent, engine::Image* image, std::function<void()> onClosed);
    static PhotoPreviewLayer* create(engine::Image* image, std::function<void()> onClosed);
    bool init(engine::Image* image, std::function<void()> onClosed);

    void onExit() override;
    void closePreviewLayer();

private:
    using StudioLayer::init;

    void showPhoto();
    void onButtonTapped(engine::Node* widget) override;
    void save();
    void share();
    // Runs on a Java thread, where the preview itself must not be touched.
    static void onSocialNeworkResult(const engine::WeakRef<PhotoPreviewLayer>& preview, int result);
    void showSocialNeworkResultUI();

    engine::RefPtr<engine::Image> image;
    std::function<void()> closeCallback;
};
