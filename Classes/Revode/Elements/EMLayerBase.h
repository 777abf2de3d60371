#pragma once

#include <string>

#include "Classes/KivraFramework/StudioLayer.h"
#include "Classes/Revode/Furnishing/EMConfig.h"

// An element of the shop: a layout that idles in "standby", answers a tap on its widgets "1", "2", ... with the
// animation of that name, and can be exchanged for another variant.
class EMLayerBase : public StudioLayer {
public:
    // Unlike a plain StudioLayer, it fails without its layout, which becomes a direct child.
    bool initWithCSBFile(const std::string& file) override;
    bool buildView(const std::string& file);

    // Plays an animation and then "standby". Does nothing while busy.
    virtual void play(const std::string& animation, bool loop);
    // Plays "out" on this layout, then "in" on the new one. False while busy.
    virtual bool change(const std::string& file);
    virtual void onEMClicked(engine::Ref* sender);

    bool isBusy() const { return state != State::Idle; }

protected:
    static constexpr const char* kTapSound = "sounds/RuziRozuviv/bt_folder.mp3";

    static std::string chosenLayout(EMRevodeID kind);
    virtual const char* tapSound(const std::string& /*widgetName*/) const { return kTapSound; }

    // The other way to change: the new layout plays "in" beside the old one, which goes when that has ended. Gives the
    // new root, or null while busy or if it cannot be loaded.
    engine::Node* bringIn(const std::string& file);

private:
    enum class State { Idle, Playing, Changing };

    struct View {
        engine::Node* root = nullptr;
        engine::ActionTimeline* timeline = nullptr;
    };

    View addView(const std::string& file);
    void adopt(const View& incoming);
    void playThenRest(const std::string& animation, bool loop);

    State state = State::Idle;
};
