#pragma once

#include "Classes/Revode/Elements/EMLayerBase.h"

// The cake shelf. A tap on it leads to the cake chooser.
class SceneEMShelf : public EMLayerBase {
public:
    static SceneEMShelf* create() { return engine::make<SceneEMShelf>(); }
    bool init() override;

    bool change(const std::string&) override { return true; }
    void onEMClicked(engine::Ref* sender) override;

    // A locked shelf ignores taps.
    void setLocking(bool value) { locking = value; }
    // Lights the shelf up, with a hand that taps it.
    void showGuideAnimation();

private:
    engine::ActionTimeline* guideTimeline = nullptr;
    bool locking = false;
};
