#pragma once

#include "Classes/Revode/Elements/EMLayerBase.h"

// The armchair in the front corner.
class SceneEMDesc : public EMLayerBase {
public:
    static SceneEMDesc* create() { return engine::make<SceneEMDesc>(); }
    bool init() override { return initWithCSBFile(chosenLayout(EMRevodeID::DESC)); }
};
