#pragma once

#include "Classes/Rewards/Tickets/EmbryoTicketView.h"

// The popup that shows the tickets held and explains how more come.
class EmbryoTicketLayer : public EmbryoTicketView {
public:
    // A null parent means the running scene.
    static void show(engine::Node* parent);
    bool init() override;

    void onEnter() override;
    bool onBackKeyDown() override;
    void closeEmbryoTicketLayer();

    // Flashes a gain over the running scene, with a star if there is no icon.
    static void showGetAnimation(int count, const std::string& icon);

private:
    void updateUI() override;
    void onButtonTapped(engine::Node* button) override;
};
