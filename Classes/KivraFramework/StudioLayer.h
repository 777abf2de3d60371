#pragma once

#include "Classes/KivraFramework/KFLayer.h"
#include "Classes/KivraFramework/Util/CSUtil.h"
#include "Engine/ui/CheckBox.h"

// The base of nearly every screen and popup: a layer built from a layout file, whose buttons and check boxes can be
// routed to virtual handlers.
class StudioLayer : public KFLayer {
public:
    using TouchEventType = engine::ui::Widget::TouchEventType;
    using TouchCallback = engine::ui::Widget::TouchCallback;
    using CheckBoxEventType = engine::ui::CheckBox::EventType;
    using CheckBoxCallback = engine::ui::CheckBox::Callback;

    static StudioLayer* createWithCSB(const std::string& file);
    static StudioLayer* create(const std::string& file);

    // Loads the layout at the screen's size, with its timeline. A missing file leaves both null and is no failure.
    virtual bool initWithCSBFile(const std::string& file);
    // Loads the layout as it is written, with no timeline.
    bool initWithFile(const std::string& file);

    // Adds a node, if it is not null, above everything in the running scene.
    template <class T>
    static T* showOnTop(T* node, int zOrder = engine::kTopZOrder) {
        addToRunningScene(node, zOrder);
        return node;
    }

    void setBackground(const std::string& imageFile);

    // These reach the whole tree under `node`. With no callback, they route to this layer's handlers.
    void setClickForBtns(engine::Node* node, TouchCallback callback = {});
    void setClickForCheckBoxs(engine::Node* node, CheckBoxCallback callback = {});
    // This reaches only the node's own children.
    void setBtnClickCall(engine::Node* node, const TouchCallback& callback);
    void setMusicClick(const std::string& name);
    void setMusicClick(const std::string& name, const std::string& other);

    virtual void onClick(engine::Ref* sender, TouchEventType type);
    virtual void onCBClick(engine::Ref* sender, CheckBoxEventType type);
    // Hears every touch event of a button. Unless overridden, it passes the completed ones on to onButtonTapped().
    virtual void onButtonClick(engine::Ref* sender, TouchEventType type);
    virtual void onButtonTapped(engine::Node* button);
    virtual void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type);
    // Silent: each handler plays its own sound.
    void playEffectByNode(engine::Node*) {}

    template <class T = engine::Node*>
    T findViewByName(engine::Node* root, const std::string& name, const TouchCallback& callback = {}) const {
        return CSUtil::findViewByName<T>(root, name, callback);
    }

protected:
    // A node of this layer's layout: view<ui::Text>("title").
    template <class T = engine::Node>
    T* view(const std::string& name) const {
        return findViewByName<T*>(rootNode, name);
    }

    void play(std::string_view animation, bool loop = false);
    // Plays once and then calls, in place of whatever was waiting for the timeline. With no timeline it calls in the
    // next frame, so that a broken layout cannot trap the player.
    void playThen(std::string_view animation, std::function<void()> then);
    // Plays "out", calls `then` and removes the layer. It does nothing if the layer is on its way out already.
    void playOutAndRemove(std::function<void()> then = {});
    // Plays the animation, calls `then` and removes the layer. Started again, it plays again, and only the last
    // `then` is called.
    void playThenRemove(std::string_view animation, std::function<void()> then);

    // When set, these are called in place of onButtonClick() and onCheckBoxClick().
    TouchCallback clickCallback;
    CheckBoxCallback checkBoxCallback;

    engine::Node* rootNode = nullptr;
    engine::Sprite* backgroundSprite = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    // The layer is on its way out: onButtonTapped() hears no more, nor does a popup close on a touch.
    bool dismissing = false;

private:
    static void addToRunningScene(engine::Node* node, int zOrder);
};
