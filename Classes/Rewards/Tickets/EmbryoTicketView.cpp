/*
 * Shows either the countdown or the claim button for as long as the layer is on stage. onEnter
 * registers for count changes and draws, and that first updateUI starts a one-second timer which
 * calls it again. onExit undoes both, and the next onEnter sets them up anew.
 */
#include "Classes/Rewards/Tickets/EmbryoTicketView.h"

#include <fmt/core.h>

#include "Engine/ui/Text.h"

using namespace engine;

namespace {
constexpr const char* kCountDown = "countDown";
}  // namespace

void EmbryoTicketView::onEnter() {
    StudioLayer::onEnter();
    EmbryoTicketManager::getInstance()->addDelegate(this);
    updateUI();
}

void EmbryoTicketView::onExit() {
    unschedule(kCountDown);
    EmbryoTicketManager::getInstance()->removeDelegate(this);
    StudioLayer::onExit();
}

void EmbryoTicketView::updateUI() {
    auto* tickets = EmbryoTicketManager::getInstance();
    const bool ready = tickets->isTicketReady();
    view("count")->setVisible(!ready);
    view("btn_get")->setVisible(ready);
    view("btn_get")->find<ui::Text>("txt_number")->setString(std::to_string(tickets->getReadyTicketCount()));

    // It also ticks while the claim is ready, because a new star raises the claim's size.
    if (!isScheduled(kCountDown)) schedule([this](float) { updateUI(); }, 1, kCountDown);
    updateCountDownTime();
}

void EmbryoTicketView::updateCountDownTime() {
    const std::int64_t seconds = EmbryoTicketManager::getInstance()->getNextTicketReadyInterval();
    // Minutes are not carried into hours: 3725 seconds read "62m:05s".
    view<ui::Text>("txt_count")->setString(fmt::format("{:02}m:{:02}s", seconds / 60, seconds % 60));
}
