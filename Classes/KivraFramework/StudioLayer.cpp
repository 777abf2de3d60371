/*
 * Builds a layer from a layout file, routes its buttons and check boxes to handlers, and plays its
 * named animations. A touch passes through onClick() to a callback or to onButtonClick(), which
 * hands completed taps to onButtonTapped(). Closing goes through playThenRemove(), whose
 * dismissing flag silences those taps while the animation runs. The layout and the timeline may
 * both be null, so code that uses them has to allow for that.
 */
#include "Classes/KivraFramework/StudioLayer.h"

#include "Classes/KivraFramework/Screen.h"
#include "Engine/core/Log.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/render/Sprite.h"
#include "Engine/scene/Director.h"
#include "Engine/ui/Button.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr int kLayoutZ = 100;

}  // namespace

StudioLayer* StudioLayer::createWithCSB(const std::string& file) {
    return makeWith<StudioLayer>([&](StudioLayer& layer) { return layer.initWithCSBFile(file); });
}

StudioLayer* StudioLayer::create(const std::string& file) {
    return makeWith<StudioLayer>([&](StudioLayer& layer) { return layer.initWithFile(file); });
}

bool StudioLayer::initWithFile(const std::string& file) {
    if (!KFLayer::init()) return false;
    if (!file.empty()) rootNode = LayoutLoader::createNode(file);
    addToUILayer(rootNode, kLayoutZ);
    return true;
}

bool StudioLayer::initWithCSBFile(const std::string& file) {
    if (!initWithFile(file)) return false;
    if (rootNode) {
        // The size is set before doLayout(), so that the layout is arranged for the whole visible
        // space and not for the size in the file.
        rootNode->setContentSize(SCREEN_SIZE);
        LayoutLoader::doLayout(rootNode);
        timeline = LayoutLoader::runTimeline(rootNode);
    }
    return true;
}

// With no running scene the node is not added, though showOnTop() still returns it.
void StudioLayer::addToRunningScene(Node* node, int zOrder) {
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->addChild(node, zOrder);
}

// The first call creates the sprite and centres it; later calls only swap its texture. If creation
// fails the pointer stays null, so the next call tries again.
void StudioLayer::setBackground(const std::string& imageFile) {
    if (backgroundSprite) {
        backgroundSprite->setTexture(imageFile);
    } else if ((backgroundSprite = Sprite::create(imageFile))) {
        backgroundSprite->setPosition(SCREEN_SIZE.middle());
        addToBgLayer(backgroundSprite);
    }
}

void StudioLayer::play(std::string_view animation, bool loop) {
    if (timeline) timeline->play(animation, loop);
}

void StudioLayer::playThen(std::string_view animation, std::function<void()> then) {
    if (timeline) {
        timeline->playThen(animation, std::move(then));
    } else {
        // The shared key lets a new call replace one that is still waiting, just as it does on a
        // timeline.
        unschedule("playThen");
        scheduleOnce(std::move(then), 0, "playThen");
    }
}

void StudioLayer::playOutAndRemove(std::function<void()> then) {
    if (!dismissing) playThenRemove("out", std::move(then));
}

// Whoever is called hears of the close while the layer is still in its place.
void StudioLayer::playThenRemove(std::string_view animation, std::function<void()> then) {
    // Set before the animation and not at its end, so a second playOutAndRemove() in the meantime
    // does nothing.
    dismissing = true;
    playThen(animation, [this, then = std::move(then)] {
        fire(then);
        // Removal comes last because it may release the layer, after which its members must not be
        // touched.
        removeFromParent();
    });
}

void StudioLayer::setClickForBtns(Node* node, TouchCallback callback) {
    if (!node) return;
    // The default is made once, at the top of the tree, and handed down, so the calls for the
    // children find a callback already set. The node itself gets it too if it is a button.
    if (!callback) callback = guarded(this, [this](Ref* sender, TouchEventType type) { onClick(sender, type); });
    if (auto* button = dynamic_cast<ui::Button*>(node)) button->addTouchEventListener(callback);
    for (Node* child : node->getChildren()) setClickForBtns(child, callback);
}

void StudioLayer::setClickForCheckBoxs(Node* node, CheckBoxCallback callback) {
    if (!node) return;
    if (!callback) callback = guarded(this, [this](Ref* sender, CheckBoxEventType type) { onCBClick(sender, type); });
    if (auto* box = dynamic_cast<ui::CheckBox*>(node)) box->addEventListener(callback);
    for (Node* child : node->getChildren()) setClickForCheckBoxs(child, callback);
}

// Unlike setClickForBtns(), an empty callback is passed on as it is and does not fall back to this
// layer's handlers.
void StudioLayer::setBtnClickCall(Node* node, const TouchCallback& callback) {
    if (!node) return;
    for (Node* child : node->getChildren())
        if (auto* button = dynamic_cast<ui::Button*>(child)) button->addTouchEventListener(callback);
}

void StudioLayer::setMusicClick(const std::string& name) {
    if (auto* box = view<ui::CheckBox>(name))
        box->addEventListener([this, box](Ref*, CheckBoxEventType) { playEffectByNode(box); });
}

void StudioLayer::setMusicClick(const std::string& name, const std::string&) {
    if (auto* box = view<ui::CheckBox>(name)) box->addEventListener({});
}

void StudioLayer::onClick(Ref* sender, TouchEventType type) {
    // The callback takes the place of onButtonClick(), and with it the dismissing test there: it
    // still hears taps while the layer is closing.
    if (clickCallback) {
        fire(clickCallback, sender, type);
    } else {
        onButtonClick(sender, type);
    }
    if (auto* node = dynamic_cast<Node*>(sender); node && type == TouchEventType::Ended) playEffectByNode(node);
}

void StudioLayer::onCBClick(Ref* sender, CheckBoxEventType type) {
    if (checkBoxCallback) {
        fire(checkBoxCallback, sender, type);
    } else {
        onCheckBoxClick(sender, type);
    }
    if (auto* node = dynamic_cast<Node*>(sender)) playEffectByNode(node);
}

// A press or a move stops here; only a completed touch on a layer that is not closing becomes a
// tap. An override that needs the same protection must test dismissing itself.
void StudioLayer::onButtonClick(Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<Node*>(sender);
    if (button && type == TouchEventType::Ended && !dismissing) onButtonTapped(button);
}

void StudioLayer::onButtonTapped(Node*) { logDebug("do something here..."); }

void StudioLayer::onCheckBoxClick(Ref*, CheckBoxEventType) { logDebug("do something here..."); }
