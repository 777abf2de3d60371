#pragma once

#include "Classes/GameData/EmbryoTicketManager.h"
#include "Classes/KivraFramework/StudioLayer.h"

// What the ticket button and the ticket popup share: each shows either the wait for the next claim, "count", or the
// button that makes it, "btn_get".
class EmbryoTicketView : public StudioLayer, public EmbryoTicketNumberChangeDelegate {
public:
    void onEnter() override;
    void onExit() override;
    void onEmbryoTicketNumberChanged() override { updateUI(); }

protected:
    virtual void updateUI();

private:
    void updateCountDownTime();
};
