#pragma once

#include "Classes/Revode/Elements/EMLayerBase.h"

// The floor. The old one stays until a new one has come in.
class SceneEMFloor : public EMLayerBase {
public:
    static SceneEMFloor* create() { return engine::make<SceneEMFloor>(); }
    bool init() override { return StudioLayer::initWithCSBFile(chosenLayout(EMRevodeID::FLOOR)); }

    bool change(const std::string& file) override { return bringIn(file); }
};
