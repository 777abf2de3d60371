#pragma once

#include <vector>

#include "Engine/scene/Node.h"

class GridView;

// Provides a GridView's items. A subclass builds and refreshes them in the hooks, whose indices count from 1.
class Adapter : public engine::Ref {
public:
    // The grid view takes it as its adapter, and so owns it.
    explicit Adapter(GridView* gridView);

    // Replaces all the items.
    virtual void setDatas(const std::vector<engine::Node*>& nodes);
    virtual void addDatas(const std::vector<engine::Node*>& nodes);
    virtual void addData(engine::Node* node);
    virtual void refresh();
    virtual long getCount() const { return static_cast<long>(datas.size()); }
    virtual bool isEmpty() const { return datas.empty(); }

    virtual void itemDown(engine::Node* item);
    virtual void itemUp(engine::Node* item);
    virtual void itemCancel(engine::Node* item);
    virtual void itemView(engine::Node* /*item*/, long /*index*/) {}
    virtual void itemRefresh(engine::Node* /*item*/, long /*index*/) {}
    virtual void itemLongClick(engine::Node* /*item*/) {}

protected:
    GridView* gridView;
    std::vector<engine::RefPtr<engine::Node>> datas;
};
