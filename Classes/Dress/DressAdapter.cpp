/*
 * Remembers for each category key the number of the cell last chosen, and lights that cell by
 * showing its highlight child. itemView attaches the light hidden and under a fixed tag, by which
 * setChoose finds it again. setData must store the new key before defaultChoose runs, because the
 * remembered number is looked up by it.
 */
#include "Classes/Dress/DressAdapter.h"

#include "Engine/render/Sprite.h"
#include "Engine/scene/Layer.h"

using namespace engine;

namespace {

constexpr float kHighlightScale = 1.5f;
constexpr float kStarPitch = 22;
constexpr float kStarGap = 3;
constexpr float kFirstStarX = 10;

}  // namespace

DressAdapter* DressAdapter::create(GridView* grid, const std::string& secondImage, const std::string& highlightImage) {
    return construct<DressAdapter>(grid, secondImage, highlightImage);
}

DressAdapter::DressAdapter(GridView* grid, std::string secondImage, std::string highlightImage)
    : Adapter(grid), secondImage(std::move(secondImage)), highlightImage(std::move(highlightImage)) {}

void DressAdapter::setData(const std::vector<Node*>& cells, const std::string& key) {
    currentKey = key;
    setDatas(cells);
    defaultChoose();
}

void DressAdapter::setChoose(long index) {
    if (highlightImage.empty()) return;
    long position = 0;
    for (Node* cell : datas) {
        ++position;
        if (Node* highlight = cell->getChildByTag(kHighlightTag)) highlight->setVisible(position == index);
    }
    // Stored even if the number matched no cell, in which case the loop has put out every light.
    chosenCells[currentKey] = index;
}

void DressAdapter::defaultChoose() {
    // A category without a choice so far has no entry, and its cells stay as they are.
    if (const auto chosen = chosenCells.find(currentKey); chosen != chosenCells.end()) setChoose(chosen->second);
}

void DressAdapter::itemView(Node* cell, long /*index*/) {
    // The tag check keeps a cell that is passed in twice from getting a second light.
    if (!cell || highlightImage.empty() || cell->getChildByTag(kHighlightTag)) return;
    Sprite* highlight = Sprite::create(highlightImage);
    if (!highlight) return;
    highlight->setPosition(cell->getContentSize().middle());
    highlight->setScale(kHighlightScale);
    highlight->setVisible(false);
    cell->addChild(highlight, -1, kHighlightTag);
}

void DressAdapter::setupStarIcon(Node* cell, int count) {
    const Size size = cell->getContentSize();
    Layer* row = Layer::create();
    // Three stars make a row 3 * 22 - 3 = 63 points wide, with their centres at 10, 32 and 54.
    row->setContentSize({count * kStarPitch - kStarGap, size.height});
    row->setIgnoreAnchorPointForPosition(false);
    row->setPosition(size.middle());
    for (int index = 0; index < count; ++index) {
        Sprite* star = Sprite::create("ui_public/dress/star.png");
        if (!star) break;
        star->setPosition(index * kStarPitch + kFirstStarX, size.height / 2);
        row->addChild(star);
    }
    cell->addChild(row);
}
