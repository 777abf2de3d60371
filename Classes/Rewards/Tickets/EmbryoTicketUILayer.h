#pragma once

#include "Classes/Rewards/Tickets/EmbryoTicketView.h"

// The ticket button of the shop and the cake chooser.
class EmbryoTicketUILayer : public EmbryoTicketView {
public:
    // `onChange` is called after each change of the ticket count.
    static EmbryoTicketUILayer* showInNode(engine::Node* parent, std::function<void()> onChange = {});
    bool init(std::function<void()> onChange);

    void onEnter() override;
    void onEmbryoTicketNumberChanged() override;

private:
    using EmbryoTicketView::init;

    void onButtonTapped(engine::Node* button) override;

    std::function<void()> changeCallback;
};
