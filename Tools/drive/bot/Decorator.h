// Decorates a cake by touch alone. It follows the cake's script from the tables, and reads all else off the screen:
// which cake it is, what is in stock, and which items the customer has marked with a heart.
#pragma once

#include "Classes/GameData/DecorateStepInfo.h"
#include "Tools/drive/Driver.h"

namespace drive {

class Decorator {
public:
    enum class Style {
        // What is wanted, and nothing else.
        AsOrdered,
        // Another item in place of each one that is wanted.
        Wrong,
        // No item at all.
        Bare,
        // What is wanted, and something from every other panel too, with stickers in plenty.
        Rich,
    };

    // Waits until a cake stands on the decorating table, taps the first-time hint away, and goes on from the
    // step that is on screen.
    explicit Decorator(Driver& driver);

    // Plays the rest of the script and finishes. `extras` are wanted on top of what the order asks for. Items are
    // bought as needed, with diamonds or a video if that is offered; one that cannot be had is left out.
    void decorate(Style style = Style::AsOrdered, const std::vector<int>& extras = {});
    // The same, stopping short of the finish button.
    void playSteps(Style style, const std::vector<int>& extras = {});
    // Returns when the decorating table has gone, after closing the photo if there is one.
    void finish();

    int getCakeId() const { return cakeId; }
    // Each item that went on the cake, and each that was wanted but could not be bought.
    const std::vector<int>& getUsed() const { return used; }
    const std::vector<int>& getMissed() const { return missed; }

    // Single moves. The current step is never one that passes by itself.
    const DecorateStepInfo& getStep() const { return *script[stepIndex]; }
    bool isOnLastStep() const { return stepIndex + 1 == script.size(); }
    // Works the step's tool, if it has one, and goes on to the next step.
    void next();
    void previous();
    // Scrolls the panel until the item's cell is in full view.
    engine::Node* reveal(int item);
    // Answers whether one is in stock afterwards.
    bool obtain(int item);
    // Pulls an item out of the panel with finger 0, which stays down.
    void pickUp(int item);
    // Obtains one and paints, chooses, sprinkles or places it, as the step has it.
    bool use(int item);

private:
    bool recogniseStep();
    void awaitStep();
    std::vector<int> chooseItems(Style style, const std::vector<int>& extras) const;
    engine::Node* findCell(int item) const;
    // Takes the step's tool in hand, and answers where its tip is from the finger.
    engine::Vec2 grabTool();
    void paintWithTip(engine::Vec2 tipFromFinger);
    void cut();
    void paint(int item);
    void sprinkle();
    void place(int item);

    Driver& driver;
    int cakeId = 0;
    std::vector<engine::RefPtr<DecorateStepInfo>> script;
    std::size_t stepIndex = 0;
    std::size_t stickersPlaced = 0;
    std::vector<int> used;
    std::vector<int> missed;
};

}  // namespace drive
