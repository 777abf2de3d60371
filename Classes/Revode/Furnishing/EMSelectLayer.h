#pragma once

#include <vector>

#include "Engine/scene/Layer.h"

class Adapter;
class EMConfig;
class GridView;

// A row of variants' tiles that scrolls sideways.
class EMSelectLayer : public engine::Layer {
public:
    static EMSelectLayer* create(engine::Size size) { return engine::make<EMSelectLayer>(size); }
    bool init(engine::Size size);

    // Replaces all the tiles.
    void refreshData(const std::vector<EMConfig*>& variants);
    // The tray's layout takes the row away.
    void dismiss() {}

private:
    using Layer::init;

    void onIconUsedClicked(EMConfig* variant);
    // Only a tile's buttons act.
    void onGridItemClicked(GridView*, long) {}

    Adapter* adapter = nullptr;
};
