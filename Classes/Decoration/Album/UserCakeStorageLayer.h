#pragma once

#include "Classes/Decoration/Album/CakePhotoItemDelegate.h"
#include "Classes/KivraFramework/StudioLayer.h"

// The photo album of one kind of cake: six places, filled from the newest photo on.
class UserCakeStorageLayer : public StudioLayer, public CakePhotoItemDelegate {
public:
    // With no parent it goes into the running scene.
    static UserCakeStorageLayer* show(int cakeId, engine::Node* parent);
    static UserCakeStorageLayer* create(int cakeId) { return engine::make<UserCakeStorageLayer>(cakeId); }
    bool init(int cakeId);

    // It is called as soon as the album starts to close.
    void setDisimissCallback(std::function<void()> callback) { dismissCallback = std::move(callback); }
    void close();

    void onEnter() override;
    bool onBackKeyDown() override { return false; }
    void onPhotoItemClicked(CakePhotoItem* item) override;
    void onPhotoItemDeleted() override { doLayout(); }

private:
    using StudioLayer::init;

    void doLayout();
    void onButtonTapped(engine::Node* button) override;

    int cakeId = 0;
    CakePhotoItem* selectedItem = nullptr;
    std::function<void()> dismissCallback;
};
