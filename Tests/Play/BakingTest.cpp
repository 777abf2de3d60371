#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/CakeMaking/FactoryScene.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/LogCapture.h"
#include "Tools/drive/bot/Baker.h"

using namespace engine;
using namespace drive;

class EveryCake : public testing::TestWithParam<int> {};
TEST_P(EveryCake, IsBakedByTouchAndArrivesOnTheDecoratingTable) {
    Game game;
    game.open(FactoryScene::createScene(GetParam()));
    bakeCake(game);
    game.waitStill("CakeView");
}
INSTANTIATE_TEST_SUITE_P(Baking, EveryCake, testing::Values(10100, 10200, 10300, 10400, 10500, 10600));
