#pragma once

#include <vector>

#include "Classes/Revode/Elements/EMLayerBase.h"

// The three tables, which always show the same variant.
class SceneEMTables : public EMLayerBase {
public:
    static SceneEMTables* create() { return engine::make<SceneEMTables>(); }
    bool init() override;

    void play(const std::string& animation, bool loop) override;
    // False while any of them is busy.
    bool change(const std::string& file) override;

private:
    std::vector<EMLayerBase*> tables;
};
