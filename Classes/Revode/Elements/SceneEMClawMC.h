#pragma once

#include "Classes/Revode/Elements/EMLayerBase.h"

// The claw machine. It is free to play, and a lucky grab pays a coin.
class SceneEMClawMC : public EMLayerBase {
public:
    static SceneEMClawMC* create() { return engine::make<SceneEMClawMC>(); }
    bool init() override;

    bool change(const std::string&) override { return true; }
    void onEMClicked(engine::Ref* sender) override;
};
