#pragma once

#include "Classes/CakeMaking/Props/CakeMaterial.h"
#include "Classes/CakeMaking/Props/CandyNodeDelegate.h"
#include "Classes/KivraFramework/LoopingSound.h"

// A shaker. In shake mode it tips over, rattles and sprinkles candies into an area. When it leaves the stage it falls
// silent, and its candies that are still in the air vanish where they land, unreported.
class CandyNode : public CakeMaterial {
public:
    // Without a usable icon it looks like the jar of candies.
    static CandyNode* create(const std::string& icon) { return engine::make<CandyNode>(icon); }
    using CakeMaterial::init;
    virtual bool init(const std::string& icon);
    ~CandyNode() override;

    // One delegate serves all shakers, and is forgotten when any of them is destroyed.
    static void setCandyDelegate(CandyNodeDelegate* listener) { _candyDelegate = listener; }

    // In the space of the shaker's parent.
    engine::Rect getCandyLocatedArea() const { return candyLocatedArea; }
    void setCandyLocatedArea(engine::Rect area) { candyLocatedArea = area; }
    // With none added, it sprinkles the six standard candies.
    void addCandyResources(std::string image) { candyImages.push_back(std::move(image)); }

    // Each stops the shaker's other actions, if it changes the mode.
    void enterShakeMode();
    void exitShakeMode();
    bool isInShakeMode() const { return isShakeMode; }
    void playShakeAnimation();

    void update(float dt) override;
    void onExit() override;

private:
    std::string pickImage() const;
    engine::Vec2 pickLandingPoint(float spoutHeight) const;
    void onCandyLanded(engine::Node* candy);

    static CandyNodeDelegate* _candyDelegate;

    engine::Rect candyLocatedArea;
    bool isShakeMode = false;
    bool isShaking = false;
    int candiesInFlight = 0;
    LoopingSound shakeSound;
    std::vector<std::string> candyImages;
};
