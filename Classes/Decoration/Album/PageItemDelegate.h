/*
 * Lets a page report a tapped card and its tag without knowing its owner.
 */
#pragma once

namespace engine::ui {
class Widget;
}

class PageItemDelegate {
public:
    virtual void onPageItemClick(engine::ui::Widget* card, int cakeId) = 0;

protected:
    ~PageItemDelegate() = default;
};
