/*
 * Feeds nodes to a grid view and keeps its own list of them, in order, to number them for the
 * hooks. New nodes go through itemView() and then into the grid; refresh() later revisits them
 * through itemRefresh(). Pressing an item only changes its opacity.
 */
#include "Classes/GameFramework/UIInterface/Adapter.h"

#include "Classes/GameFramework/UIInterface/GridView.h"

using namespace engine;

namespace {

constexpr int kPressedOpacity = 150;

}  // namespace

Adapter::Adapter(GridView* gridView) : gridView(gridView) { gridView->setAdapter(this); }

void Adapter::setDatas(const std::vector<Node*>& nodes) {
    // Emptying the list first restarts the numbering at 1, and the exchanged copy keeps the old
    // nodes alive until the loop ends.
    for (Node* old : std::exchange(datas, {})) gridView->removeItem(old);
    Adapter::addDatas(nodes);
}

void Adapter::addDatas(const std::vector<Node*>& nodes) {
    long index = static_cast<long>(datas.size());
    datas.insert(datas.end(), nodes.begin(), nodes.end());
    for (Node* node : nodes) {
        // With 3 items held, the first new one gets index 4. The whole batch is already in the
        // list, so getCount() includes it here.
        itemView(node, ++index);
        gridView->addGridChild(node);
    }
}

void Adapter::addData(Node* node) { Adapter::addDatas({node}); }

void Adapter::refresh() {
    for (std::size_t i = 0; i < datas.size(); ++i) itemRefresh(datas[i], static_cast<long>(i) + 1);
}

void Adapter::itemDown(Node* item) { item->setOpacity(kPressedOpacity); }

void Adapter::itemUp(Node* item) { item->setOpacity(255); }

void Adapter::itemCancel(Node* item) { item->setOpacity(255); }
