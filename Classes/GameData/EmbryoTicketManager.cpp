/*
 * Keeps the ticket count and the time of the last claim in Settings, with no copy in memory. A
 * claim takes two calls, since updateTicketCount does not restart the wait and updateTicketGetTime
 * adds no tickets.
 */
#include "Classes/GameData/EmbryoTicketManager.h"

#include <algorithm>

#include "Classes/GameData/LevelManager.h"
#include "Classes/KivraFramework/Util/Saturate.h"
#include "Engine/core/Clock.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {
constexpr const char* KEY_TICKET_COUNT = "KEY_TICKET_COUNT";
constexpr const char* KEY_LAST_TICKET_GET_TIME = "KEY_LAST_TICKET_GET_TIME";
constexpr std::int64_t kSecondsBetweenClaims = 600;
}  // namespace

int EmbryoTicketManager::getCurrentTicketCount() const { return Settings::getInstance()->getInt(KEY_TICKET_COUNT); }

void EmbryoTicketManager::updateTicketCount(int delta) {
    Settings::getInstance()->setInt(KEY_TICKET_COUNT, std::max(0, saturatingAdd(getCurrentTicketCount(), delta)));
    // A negative delta is announced even when the count was at 0 already and stays there.
    if (delta != 0) dispatchDelegateEvent(&EmbryoTicketNumberChangeDelegate::onEmbryoTicketNumberChanged);
}

// Star level 1 gives 2 tickets, level 7 gives 8.
int EmbryoTicketManager::getReadyTicketCount() const { return LevelManager::getInstance()->getStarLevel() + 1; }

std::int64_t EmbryoTicketManager::getNextTicketReadyInterval() {
    Settings* settings = Settings::getInstance();
    // With no claim on record the wait starts now, so a new player waits the full 600 seconds.
    if (!settings->find(KEY_LAST_TICKET_GET_TIME)) updateTicketGetTime();
    const std::int64_t last = settings->getInt64(KEY_LAST_TICKET_GET_TIME);
    // Claimed at 1000 and asked at 1150: 1000 + (600 - 1150) leaves 450 seconds. From 1600 on it
    // stays at 0.
    return std::max<std::int64_t>(0, saturatingAdd(last, kSecondsBetweenClaims - Clock::nowSeconds()));
}

void EmbryoTicketManager::updateTicketGetTime() {
    Settings::getInstance()->setInt64(KEY_LAST_TICKET_GET_TIME, Clock::nowSeconds());
}
