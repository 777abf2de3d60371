/*
 * Loads an element's layout, plays its animations and exchanges it for another, guarded by one
 * state. addView() hangs a layout into the element, and adopt() makes it the current one in place
 * of the old. change() plays the old layout out before it loads the new, while bringIn() keeps
 * both until the new one has played in. Each holds the state at Changing meanwhile, which turns
 * away animations, taps and further changes.
 */
#include "Classes/Revode/Elements/EMLayerBase.h"

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/Revode/Furnishing/RevodeManager.h"
#include "Engine/layout/ActionTimeline.h"

using namespace engine;

bool EMLayerBase::initWithCSBFile(const std::string& file) { return KFLayer::init() && buildView(file); }

std::string EMLayerBase::chosenLayout(EMRevodeID kind) { return RevodeManager::getInstance()->getEMCSBFile(kind); }

bool EMLayerBase::buildView(const std::string& file) {
    const View incoming = addView(file);
    // A failed load leaves the current root and timeline untouched.
    if (incoming.root) adopt(incoming);
    return incoming.root;
}

EMLayerBase::View EMLayerBase::addView(const std::string& file) {
    Node* root = CSUtil::createScreenNode(file);
    if (!root) return {};

    addChild(root, 0);
    // The numbers must run on without a gap: with "1", "2" and "4", the last gets no listener.
    for (int number = 1; auto* widget = root->find<ui::Widget>(std::to_string(number)); ++number)
        widget->addClickEventListener([this](Ref* sender) { onEMClicked(sender); });
    return {root, CSUtil::createActionTimeLine(root)};
}

void EMLayerBase::adopt(const View& incoming) {
    if (rootNode) rootNode->removeFromParent();
    rootNode = incoming.root;
    timeline = incoming.timeline;
}

void EMLayerBase::play(const std::string& animation, bool loop) {
    if (!isBusy()) playThenRest(animation, loop);
}

void EMLayerBase::playThenRest(const std::string& animation, bool loop) {
    if (!timeline) return;
    state = State::Playing;
    timeline->play(animation, loop);
    timeline->setLastFrameCallFunc([this] {
        // Cleared first, so that the looping "standby" does not end up here again.
        timeline->clearLastFrameCallFunc();
        timeline->play("standby", true);
        state = State::Idle;
    });
}

bool EMLayerBase::change(const std::string& file) {
    if (isBusy()) return false;

    state = State::Changing;
    playThen("out", [this, file] {
        // If the new layout cannot be loaded, the old one comes back.
        buildView(file);
        state = State::Idle;
        // The base version leaves the state at Idle, so a tap may cut "in" short.
        StudioLayer::play("in");
    });
    return true;
}

Node* EMLayerBase::bringIn(const std::string& file) {
    if (isBusy()) return nullptr;
    const View incoming = addView(file);
    if (!incoming.root) return nullptr;

    state = State::Changing;
    const auto finish = [this, incoming] {
        adopt(incoming);
        state = State::Idle;
    };
    if (incoming.timeline) {
        incoming.timeline->playThen("in", finish);
    } else {
        // Even without an animation the exchange waits for the scheduler, so that a caller of
        // bringIn() still finds the old layout in rootNode.
        scheduleOnce(finish, 0, "adopt");
    }
    return incoming.root;
}

void EMLayerBase::onEMClicked(Ref* sender) {
    // A tap may cut any other animation short, but not a change: its variant has been saved as chosen already.
    const auto* widget = dynamic_cast<Node*>(sender);
    if (!widget || state == State::Changing) return;

    // This skips the busy check of play(), so a tap can restart an animation that is still
    // running.
    playThenRest(widget->getName(), false);
    playSound(tapSound(widget->getName()));
}
