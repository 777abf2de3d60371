#pragma once

#include "Engine/ui/Layout.h"

class PageItemDelegate;

// One page of the cake book: up to four cards, each locked until its cake's day.
class PageItem : public engine::ui::Layout {
public:
    static constexpr std::size_t kColumns = 2;
    static constexpr std::size_t kRows = 2;

    static PageItem* create(engine::Size size, const std::vector<int>& cakeIds);
    bool init(engine::Size size, const std::vector<int>& cakeIds);

    PageItemDelegate* getDelegate() const { return delegate; }
    void setDelegate(PageItemDelegate* value) { delegate = value; }

private:
    using Layout::init;

    void createCakes(const std::vector<int>& cakeIds);
    Widget* createCard(int cakeId);
    void onWidgetClick(engine::Ref* sender, TouchEventType type);

    PageItemDelegate* delegate = nullptr;
};
