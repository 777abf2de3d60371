#pragma once

#include "Classes/Revode/Orders/OrderCard.h"

// A customer's order. Accepting it leaves the shop to make the cake; otherwise the customer goes on waiting.
class PopupConfirmTask : public OrderCard {
public:
    static PopupConfirmTask* show(NPCData* npc) { return showOnTop(engine::make<PopupConfirmTask>(npc)); }
    PopupConfirmTask() : OrderCard(typed) {}
    bool init(NPCData* npc);

private:
    using OrderCard::init;

    void onBtnClicked(engine::Ref* sender);
    void accept();
    void decline();

    static inline std::size_t typed = 0;
};
