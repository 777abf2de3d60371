#pragma once

#include "Classes/Revode/Elements/EMLayerBase.h"

// The odds and ends, which always look the same.
class SceneEMStuffs : public EMLayerBase {
public:
    static SceneEMStuffs* create() { return engine::make<SceneEMStuffs>(); }
    bool init() override { return initWithCSBFile("csb/6_Scene.csb"); }

    bool change(const std::string&) override { return true; }
};
