#pragma once

#include <vector>

#include "Classes/Revode/Orders/OrderCard.h"

// A customer's verdict: the cake's photo, and a tick or a cross on each thing that they asked for. It closes by itself
// and swallows every touch until then, so the player cannot leave the shop before the payment that follows.
class PopupAppraise : public OrderCard {
public:
    // An entry that `needsMet` does not reach was not met.
    static PopupAppraise* show(NPCData* npc, const std::vector<int>& needsMet);
    PopupAppraise() : OrderCard(typed) {}
    bool init(NPCData* npc, const std::vector<int>& needsMet);

    void dismiss() override;
    bool autoCloseWhileClickBlank() override { return false; }

    void onButtonClicked(engine::Ref* sender);

private:
    using OrderCard::init;

    void buildUI();
    void showPhoto();
    void addStampedIcon(std::size_t entry);
    void autoSelfClose() { dismiss(); }

    std::vector<int> needs;
    static inline std::size_t typed = 0;
};
