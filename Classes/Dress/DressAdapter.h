#pragma once

#include <map>
#include <string>

#include "Classes/GameFramework/UIInterface/Adapter.h"

// The cells of the wardrobe's list, with a light behind the one that was last tapped in each category.
class DressAdapter : public Adapter {
public:
    static constexpr int kHighlightTag = 10;

    // With no highlight image, no cell is ever lit. The second image is not shown.
    static DressAdapter* create(GridView* grid, const std::string& secondImage, const std::string& highlightImage);
    DressAdapter(GridView* grid, std::string secondImage, std::string highlightImage);

    // `key` names the category.
    void setData(const std::vector<engine::Node*>& cells, const std::string& key);
    // `index` counts from 1.
    void setChoose(long index);
    void defaultChoose();

    void itemView(engine::Node* cell, long index) override;
    // Lays a row of stars across the cell's middle.
    static void setupStarIcon(engine::Node* cell, int count);

private:
    std::string secondImage;
    std::string highlightImage;
    std::string currentKey;
    std::map<std::string, long> chosenCells;
};
