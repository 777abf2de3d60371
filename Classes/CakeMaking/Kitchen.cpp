/*
 * Helpers that turn short names into full paths, make sprites and props from them, and run the two
 * shared motions. The motions take a follow-up that runs when the movement is over, so a step can
 * chain its stages.
 */
#include "Classes/CakeMaking/Kitchen.h"

#include "Classes/CakeMaking/Props/CakeMaterial.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/Screen.h"
#include "Engine/action/Actions.h"
#include "Engine/render/TextureCache.h"
#include "Engine/storage/FileUtils.h"

using namespace engine;

namespace kitchen {

std::string art(const std::string& file) { return "ui_public/makecake/motion/" + file; }

std::string sound(const std::string& name) { return "sounds/RuziRozuviv/" + name + ".mp3"; }

void play(const std::string& name) { playSound(sound(name)); }

Sprite* addSprite(Node* parent, const std::string& file, Vec2 position, int zOrder) {
    Sprite* sprite = Sprite::create(art(file));
    sprite->setPosition(position);
    parent->addChild(sprite, zOrder);
    return sprite;
}

Sprite* createCornerSprite(const std::string& file) {
    Sprite* sprite = Sprite::create(art(file));
    sprite->setAnchorPoint({});
    return sprite;
}

CakeMaterial* createProp(const std::string& stem) {
    CakeMaterial* prop = CakeMaterial::create(art(stem + ".png"), art(stem + "_s.png"));
    // Replaces the smaller resting scale that a CakeMaterial starts with, so the prop also comes
    // back to full size after a drag.
    prop->setOriginalScale(1);
    return prop;
}

Texture2D* cakePicture(const std::string& before, int cakeId, const std::string& after) {
    const auto fileOf = [&](int id) { return art(before + std::to_string(id) + after); };
    TextureCache* cache = TextureCache::getInstance();
    // The file is looked for before it is loaded, so that a cake without a picture of its own can
    // fall back on the first cake's.
    Texture2D* own = FileUtils::getInstance()->isFileExist(fileOf(cakeId)) ? cache->addImage(fileOf(cakeId)) : nullptr;
    const auto cakes = CakeDataManager::getInstance()->getAllCakeInfo();
    // With no picture and an empty cake table the result is null.
    if (own || cakes.empty()) return own;
    return cache->addImage(fileOf(cakes.front()->get_cakeID()));
}

Vec2 fromMiddle(Vec2 offset) { return kivraFramework::SCREEN_SIZE.middle() + offset; }

void slideIn(Node* node, Vec2 place, std::function<void()> then) {
    // Half a second of travel, 0.2 to squash and 0.3 to recover: the follow-up runs after one
    // second.
    node->runAction(act::sequence({act::eased(act::moveTo(0.5f, place), ease::in(5)), act::scaleTo(0.2f, 1.2f, 0.8f),
                                   act::scaleTo(0.3f, 1), act::call(std::move(then))}));
}

void handOver(DragSprite* item, Vec2 place, std::function<void()> then, float seconds) {
    // The finger can no longer take hold of the item, and a glide home that is still running would
    // pull against the move below.
    item->setTouchEnable(false);
    item->stopAllActions();
    item->runAction(act::then(act::moveTo(seconds, place), [item, then = std::move(then)] {
        // The item goes first, so that it is not seen beside whatever the follow-up shows in its
        // place.
        item->removeFromParent();
        then();
    }));
}

}  // namespace kitchen
