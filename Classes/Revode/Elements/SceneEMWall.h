#pragma once

#include "Classes/Revode/Elements/EMLayerBase.h"

// The wall with its door, window and lamps. A new one covers the old.
class SceneEMWall : public EMLayerBase {
public:
    static SceneEMWall* create() { return engine::make<SceneEMWall>(); }
    bool init() override { return initWithCSBFile(chosenLayout(EMRevodeID::WALL)); }

    bool change(const std::string& file) override { return bringIn(file); }
};
