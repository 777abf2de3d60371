/*
 * Declares the record of one decoration item, which initFromParser fills from a table row and the
 * getters then hand out. The setters change the member in memory and nothing else: no other field
 * is worked out again and nothing is saved.
 */
#pragma once

#include <string>

#include "Classes/KivraFramework/ConfigBase.h"
#include "Classes/KivraFramework/LocalizedText.h"

// Something to put on a cake. Its category is named by `sort_name` and numbered by the hundreds of its id.
class DecorateInfo : public ConfigBase {
public:
    // Divides an id into its category, so one category has room for 100 ids. Another value would
    // regroup the items.
    static constexpr int kIdsPerCategory = 100;

    void initFromParser(kivraFramework::CSVParse* parser, int row) override;

    // Depends on `approach_way` and `id`, so it means little before the row has been read.
    bool isUnlock() override;
    void unlock() override;

    int get_id() const { return id; }
    void set_id(int value) { id = value; }
    int get_cake_id() const { return cake_id; }
    void set_cake_id(int value) { cake_id = value; }
    std::string get_sort_name() const { return sort_name; }
    void set_sort_name(std::string value) { sort_name = std::move(value); }
    std::string get_sort_description() const { return sort_description.get(); }
    void set_sort_description(std::string value) { sort_description = LocalizedText(std::move(value)); }
    int get_approach_way() const { return approach_way; }
    void set_approach_way(int value) { approach_way = value; }
    int get_gold() const { return gold; }
    void set_gold(int value) { gold = value; }
    int get_diamond() const { return diamond; }
    void set_diamond(int value) { diamond = value; }
    std::string get_decorateIcon() const { return decorateIcon; }
    void set_decorateIcon(std::string value) { decorateIcon = std::move(value); }

private:
    // 0 until the row is read. DecorateDataManager::randomItemOfType returns 0 for "no item", so a
    // real item must not use it.
    int id = 0;
    int cake_id = 0;
    std::string sort_name;
    LocalizedText sort_description;
    int approach_way = 0;
    int gold = 0;
    int diamond = 0;
    // Built from `cake_id`, `sort_name` and `id` while the row is read; it does not follow their
    // setters.
    std::string decorateIcon;
};
