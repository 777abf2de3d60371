#pragma once

#include "Classes/Decoration/CakeView.h"
#include "Classes/Decoration/DecorateScene.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Tests/Support/Game.h"
#include "Tools/drive/bot/Decorator.h"

// The game at the first step of a cake that needs the player, with an order for it if any extras are given.
class Decorating : public Game {
public:
    static constexpr int kBirthday = 10100, kCupcakes = 10200, kHeart = 10300, kDoll = 10400;
    // The first item of some categories.
    static constexpr int kGanache = 1030101, kBorder = 1030201, kFlower = 1030301, kChocolate = 1030401;

    explicit Decorating(int cakeId, const std::vector<int>& extras = {}, const Save& save = {.coins = 1000})
        : Game(save), bot(opened(cakeId, extras)) {}

    static int stock(int item) { return DecorateDataManager::getInstance()->getCurrentDecorateItemCount(item); }
    static CakeView& cake() { return *drive::find<CakeView>(); }

    void goTo(const std::string& type) {
        while (bot.getStep().get_type() != type) bot.next();
    }
    // With a second finger, while the first is busy.
    void tapAside(const std::string& name) {
        down(1, drive::middleOf(wait(name)));
        up(1);
    }

    drive::Decorator bot;

private:
    Game& opened(int cakeId, const std::vector<int>& extras) {
        if (!extras.empty())
            CakeDataManager::getInstance()->setCurrentUserRequirement(std::make_unique<TaskResult>(cakeId, extras));
        CakeDataManager::getInstance()->changeCakeEmbryoNum(cakeId, 2);
        open(DecorateScene::createScene(cakeId, false));
        return *this;
    }
};
