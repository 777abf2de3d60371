#pragma once

#include "Classes/CakeMaking/Props/Animation.h"
#include "Engine/render/Sprite.h"

// The mixing bowl: its back, its contents, and its front rim over them. Each step has a bowl of its own; what one held
// reaches the next as a picture in the writable folder.
class Pot : public engine::Sprite {
public:
    using Callback = std::function<void()>;

    static Pot* create() { return engine::make<Pot>(); }
    bool init() override;

    // Another front rim, in world space, for a step to lay over what it shows in the bowl's place.
    engine::Sprite* createRim() const;

    // The position is in the bowl's space.
    void addMaterial(engine::Node* node, engine::Vec2 position, int zOrder);
    // The position is from the centre of the area outside which candies do not show.
    void addCandy(engine::Node* node, engine::Vec2 position);
    // From 0 for none to 1 for the full mound.
    void setFlourIncreasePercent(float amount) { flour->setScale(amount); }
    // The flour and the candies go too, for good.
    void clearAllMaterials();

    // The dust of sifted flour.
    void showStiveAnimation();
    void removeStiveAnimation();

    // Each pours an ingredient, which then stays in the bowl. The callback may be empty.
    void showEggCreamAnimation(Callback done);
    void showYolkAnimation(Callback done);
    void showOilAnimation(Callback done);
    void showMilkAnimation(Callback done);
    void showChocolateAnimation(Callback done);
    void showStrawberryAnimation(Callback done);
    void showDumpAnimation(const std::string& layout, int zOrder, Callback done);

    void storeMaterialsInPot();
    // Null if no bowl has been stored yet.
    static engine::Texture2D* getMaterialsInPotTexture();

private:
    engine::RefPtr<engine::Node> candyClipNode;
    engine::RefPtr<engine::Sprite> flour;
    Animation stive;
    bool isStiving = false;
    engine::Node* contentNode = nullptr;
};
