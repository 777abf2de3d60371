#pragma once

#include <map>

#include "Classes/GameData/SORT.h"
#include "Classes/GameFramework/UIInterface/GridView.h"

class DressAdapter;
class Prop;

// The scrolling column of one category's clothes, with their prices. It remembers how far each category was scrolled.
class DressSelectLayer : public engine::Layer {
public:
    static DressSelectLayer* create(engine::Size size) { return engine::make<DressSelectLayer>(size); }
    virtual bool init(engine::Size size);

    // The items are all of one sort. An empty list changes nothing.
    virtual void refreshData(const std::vector<Prop*>& items);

    // Hears the index of a tapped cell, counted from 1, before the highlight moves there.
    std::function<void(int)> onItemSelected;

private:
    using Layer::init;

    void buidIcon(const std::vector<Prop*>& items);
    void onGridItemClicked(GridView* grid, long index);
    void onScrollCallBack(GridView::ScrollState state, float offset);

    GridView* gridView = nullptr;
    DressAdapter* adapter = nullptr;
    std::map<SORT, float> savedOffsets;
    SORT currentSort = SORT::HAIR;
};
