#pragma once

#include "Classes/Revode/Elements/EMLayerBase.h"

// One table. Its position places its middle.
class EMTable : public EMLayerBase {
public:
    static EMTable* create() { return engine::make<EMTable>(); }
    bool init() override;
};
