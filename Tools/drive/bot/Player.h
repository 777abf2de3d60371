// Plays whole days by touch alone, going by the screen and the tables. It keeps no plan: it looks at what is on top
// and deals with that, so it can take over from any state in which someone else has left the game.
#pragma once

#include <algorithm>

#include "Tools/drive/Driver.h"
#include "Tools/drive/bot/Decorator.h"

namespace drive {

class Player {
public:
    // How it comes by a baked cake. One who buys still bakes when the coins would not cover the whole order.
    enum class Way { Bake, Buy };

    struct Order {
        int cakeId = 0;
        std::vector<int> extras;
    };
    struct Appraisal {
        Order order;
        // A tick or a cross for the cake, and then for each extra.
        std::vector<bool> stamps;

        bool isMet() const { return std::ranges::count(stamps, false) == 0; }
    };

    explicit Player(Driver& driver, Way way = Way::Buy) : driver(driver), way(way) {}

    void setStyle(Decorator::Style value) { style = value; }

    // Each ends in the shop, with nothing in the way, on the morning after a settlement.
    void playDays(int count);
    void finishDay();

    // Plays on until `done`, which is asked between moves. Fails if that takes longer than any day could.
    void playUntil(const std::function<bool()>& done, const std::string& what);
    // Until the shop is on screen with nothing in the way.
    void enterShop();
    // Until an order's card is open, and then until the order is accepted and the cake chooser is open.
    void openOrder();
    void acceptOrder();
    // Until the next appraisal has been read and closed, and the customer has paid.
    void serveOrder();

    // Goes through the furnishings and buys all that it can, keeping coins for the next order. Answers how many.
    int buyFurnishings();

    const std::vector<Appraisal>& getAppraisals() const { return appraisals; }

private:
    void makeMove();
    void dealWith(engine::Node* overlay);
    void press(const engine::Node* button);
    void readAppraisal(engine::Node* card);
    void chooseCake();
    void decorate();
    void mindShop();

    Driver& driver;
    Way way;
    Decorator::Style style = Decorator::Style::AsOrdered;
    Order accepted;
    std::vector<Appraisal> appraisals;
    engine::WeakRef<engine::Node> lastAppraisal;
};

}  // namespace drive
