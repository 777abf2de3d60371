/*
 * Plays by looking and moving in turn: playUntil asks its condition, and as long as that is false
 * makeMove makes one move, chosen from what is on top of the screen. Most public methods just hand
 * playUntil a condition, while buyFurnishings works its own screen and uses playUntil to clear the
 * way. The order read off the task card is kept for the price check in chooseCake, and the
 * appraisals tell serveOrder when it is done.
 */
#include "Tools/drive/bot/Player.h"

#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/CurrencyManager.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Engine/scene/Director.h"
#include "Tools/drive/bot/Baker.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kGlanceFrames = 12;
// Counts calls of makeMove, not frames: decorating a whole cake is one move, and so is a mere
// wait.
constexpr int kMostMoves = 20'000;
constexpr Vec2 kBlankSpot{10, 10};

// Whatever can lie over a scene, by class or name, and the buttons that lead on from it, the best first. One that
// has none closes at a tap anywhere, or by itself.
const struct Overlay {
    std::string_view name;
    std::vector<std::string> buttons;
} kOverlays[] = {
    {"CakeChooseLayer", {"btn_close"}},
    {"DailyBonusLayer", {"btn_get", "btn_close"}},
    {"DayNightSwitchLayer", {"btn_complete_0", "btn_complete"}},
    {"EmbryoTicketLayer", {"btn_close"}},
    {"EmbryoTicketTipsLayer", {"btn_get"}},
    {"ExchangePopup", {"btn_cancel"}},
    {"ForceGuidanceLayer", {}},
    {"FortuneWheel", {"btn_get", "btn_close"}},
    {"FreeCoinUILayer", {"btn_get"}},
    {"PhotoPreviewLayer", {}},
    {"PopupAppraise", {}},
    {"PopupConfirmTask", {"btn_right"}},
    {"PopupCostConfirm", {"btn_cancel"}},
    {"PopupHelp", {}},
    {"PopupHintMessage", {}},
    {"PopupLevelUp", {}},
    {"PopupMessage", {"btn_ok"}},
    {"PopupRevodeDetail", {"btn_close"}},
    {"PopupSetting", {"btn_close"}},
    {"RatingGuideLayer", {"btn_close"}},
    {"UserCakeStorageLayer", {"btn_close"}},
    {"ZRAlertView", {"btn_cancel", "btn_ok"}},
    {"newCake", {"btn_complete"}},
};

const Overlay* asOverlay(Node* node) {
    // The free coins are a button in a corner until there is something to collect.
    if (classOf(node) == "FreeCoinUILayer" && !find("btn_get", node)) return nullptr;
    for (const Overlay& overlay : kOverlays)
        if (overlay.name == classOf(node) || overlay.name == node->getName()) return &overlay;
    return nullptr;
}

Node* topOverlay() {
    const std::vector<Node*> nodes = visibleNodes();
    // Searched from the back, so of several overlays the one that comes last in visibleNodes()
    // counts as the top one.
    const auto top = std::find_if(nodes.rbegin(), nodes.rend(), asOverlay);
    return top == nodes.rend() ? nullptr : *top;
}

bool isBehindCurtain() { return Director::getInstance()->isChangingScene() || find("ZarnicLoadingLayer"); }

// The tabs wait below the screen once they have been used.
bool isFurnishing() { return find("kind_1") && middleOf(find("kind_1")).y > 0; }

bool isShopClear() { return find("MainRevodeScene") && !isBehindCurtain() && !topOverlay() && !isFurnishing(); }

// Compares each icon's image with those in the two tables: a match among the cakes sets cakeId,
// one among the decorations adds an extra. cakeId stays 0 if no cake matches.
Player::Order readOrder(Node* card) {
    Player::Order order;
    for (const Node* icon : findAll("Panel_icon/icon", card)) {
        for (const CakeDataInfo* cake : CakeDataManager::getInstance()->getAllCakeInfo())
            if (imageOf(icon) == CakeDataInfo::lobbyIcon(cake->get_cakeID())) order.cakeId = cake->get_cakeID();
        for (const DecorateInfo* item : DecorateDataManager::getInstance()->getAllDecorateInfo())
            if (imageOf(icon) == item->get_decorateIcon()) order.extras.push_back(item->get_id());
    }
    return order;
}

std::string describeScreen() {
    if (const Node* overlay = topOverlay()) return classOf(overlay);
    const std::string step = stepOnScreen();
    return !step.empty() ? step : classOf(visibleNodes().at(1));
}

long long numberOn(const std::string& name, Node* root = nullptr) {
    return std::atoll(textOf(find(name, root)).c_str());
}

// With 200 coins the purse is 120, so a tile at 120 is taken and one at 121 is not. With 50 it is
// -30, and not even a free tile for coins passes. Jewels are spent to the last.
Node* findAffordableFurnishing() {
    constexpr int kCoinsKept = 80;
    for (Node* tile : findAll("EMIcon")) {
        const bool forCoins = findImage(currencyIcon(Currency::GOLD), tile);
        const long long purse = forCoins ? numberOn("Panel_coin/number") - kCoinsKept : numberOn("Panel_jewel/number");
        if (find("btn_buy", tile) && numberOn("Panel_buy/Text_number", tile) <= purse) return find("btn_buy", tile);
    }
    return nullptr;
}

}  // namespace

void Player::playDays(int count) {
    for (int day = 0; day < count; ++day) finishDay();
}

void Player::finishDay() {
    // This stops while the settlement is still open. enterShop then presses it away, without which
    // the next finishDay would find the same layer and end at once.
    playUntil([] { return find("DayNightSwitchLayer"); }, "the settlement");
    enterShop();
}

void Player::enterShop() { playUntil(isShopClear, "the shop"); }

void Player::openOrder() {
    playUntil([] { return find("PopupConfirmTask"); }, "an order");
}

void Player::acceptOrder() {
    playUntil([] { return find("EmbryoChooseLayer"); }, "the cake chooser");
}

void Player::serveOrder() {
    // An appraisal already on screen at the call is part of the count before, so a further one is
    // awaited. The second condition holds out until that card is gone.
    playUntil([&, before = appraisals.size()] { return appraisals.size() > before && !lastAppraisal; }, "a payment");
}

int Player::buyFurnishings() {
    // For the tray to come in, and for the numbers to stop rolling.
    constexpr float kLookSeconds = 2;
    const auto look = [&] {
        driver.seconds(kLookSeconds);
        // Asked before each move, so play stops as soon as the overlays are gone, before mindShop
        // could press the button that closes the furnishings.
        playUntil([] { return !topOverlay(); }, "the furnishings");
    };
    enterShop();
    look();
    press(find("btn_decoration"));
    look();

    int bought = 0;
    for (int kind = 1; const Node* tab = find("kind_" + std::to_string(kind)); ++kind) {
        press(tab);
        // Searched afresh after each purchase, because the purse has shrunk and the tiles may have
        // changed.
        for (; const Node* offer = findAffordableFurnishing(); ++bought) {
            press(offer);
            driver.tapWhenStill("PopupCostConfirm/btn_right");
            look();
        }
    }
    // The open furnishings keep isShopClear false, so this plays on until mindShop has closed
    // them.
    enterShop();
    return bought;
}

void Player::playUntil(const std::function<bool()>& done, const std::string& what) {
    driver.liftFingers();
    driver.frames();
    for (int moves = 0; !done(); ++moves) {
        if (moves == kMostMoves) throw Failure("gave up playing on to " + what + ", in " + describeScreen());
        makeMove();
    }
}

void Player::makeMove() {
    // The order of these cases matters: a scene's nodes can still be found beneath a curtain or an
    // overlay, so those two are asked about first.
    if (isBehindCurtain()) {
        // There is nothing to do but wait.
    } else if (Node* overlay = topOverlay()) {
        dealWith(overlay);
    } else if (find("MainRevodeScene")) {
        mindShop();
    } else if (find("FactoryScene")) {
        return makeKitchenMove(driver);
    } else if (find("EmbryoChooseLayer")) {
        chooseCake();
    } else if (find("CakeView")) {
        decorate();
    } else if (const Node* way = find("HomeScene") ? find("btn_play") : find("DressScene/btn_back")) {
        driver.tap(way);
    }
    driver.frames(kGlanceFrames);
}

void Player::dealWith(Node* overlay) {
    if (classOf(overlay) == "PopupAppraise") return readAppraisal(overlay);
    // Read before the button below is pressed, while the card is still there to read.
    if (classOf(overlay) == "PopupConfirmTask") accepted = readOrder(overlay);

    const std::vector<std::string>& buttons = asOverlay(overlay)->buttons;
    if (buttons.empty()) return driver.tap(kBlankSpot);
    // The first button found wins, so ZRAlertView is cancelled if it can be. If none is there yet,
    // nothing is pressed and the next move tries again.
    for (const std::string& name : buttons)
        if (const Node* button = find(name, overlay)) return press(button);
}

// A second tap could start the button's animation over again.
void Player::press(const Node* button) {
    driver.tap(button);
    driver.seconds(0.5f);
}

// Read at every glance, since the stamps come one by one.
void Player::readAppraisal(Node* card) {
    // A card not seen at the last reading starts a new entry; the same card goes on filling its
    // own.
    if (lastAppraisal != card) appraisals.emplace_back();
    lastAppraisal = card;

    std::vector<Node*> icons = findAll("Panel_icon/icon", card);
    std::ranges::sort(icons, {}, [](Node* icon) { return middleOf(icon).x; });
    Appraisal seen{readOrder(card), {}};
    for (Node* icon : icons) {
        // Up from the icon past Panel_icon to the entry that holds both the icon and its stamp.
        Node* entry = icon->getParent()->getParent();
        const bool ticked = find("verify", entry);
        if (ticked || find("x", entry)) seen.stamps.push_back(ticked);
    }
    // A later reading replaces the earlier one unless it shows fewer stamps: after three, a glance
    // that finds two is dropped.
    if (seen.stamps.size() >= appraisals.back().stamps.size()) appraisals.back() = seen;
}

void Player::chooseCake() {
    // Someone else may have turned to a cake that cannot be made yet.
    if (find("Text_research")) return driver.tap("EmbryoChooseLayer/btn_back");
    const Node* buy = find("btn_buy");
    const Node* bake = find("btn_bake");
    if (!buy || !bake || !find("Panel_coin/number")) return;

    long long cost = numberOn("Text_price");
    // At a price of 60 with extras of 20 and 15, buying takes 95 coins; with 90 the cake is baked
    // instead.
    for (const int extra : accepted.extras)
        cost += DecorateDataManager::getInstance()->getDecorateInfo(extra)->get_gold();
    press(way == Way::Buy && numberOn("Panel_coin/number") >= cost ? buy : bake);
}

void Player::decorate() {
    // Long enough for a cake that someone else has finished to leave, and for a step to change.
    constexpr float kLookSeconds = 6;
    // Held weakly, since the cake may be destroyed during the wait. If it has gone or is covered,
    // nothing is done and the next move looks again.
    const WeakRef<Node> cake = find("CakeView");
    driver.seconds(kLookSeconds);
    if (cake && !isBehindCurtain() && !topOverlay()) Decorator(driver).decorate(style);
}

void Player::mindShop() {
    if (isFurnishing()) {
        if (const Node* done = find("btn_close")) press(done);
    } else if (const std::vector<Node*> bubbles = findAll("NPCBase/Button"); !bubbles.empty()) {
        driver.tap(bubbles.front());
    }
}

}  // namespace drive
