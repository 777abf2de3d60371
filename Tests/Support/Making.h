// For tests of the making steps.
#pragma once

#include "Classes/CakeMaking/FactoryScene.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/systemfunction/BVSystemFunction.h"
#include "Engine/audio/AudioEngine.h"
#include "Tests/Support/Game.h"
#include "Tools/drive/bot/Baker.h"

namespace making {

constexpr int kCake = 10100;

inline CakeDataInfo* cake(int id = kCake) { return CakeDataManager::getInstance()->getCakelInfo(id); }
inline std::vector<std::string> loops() { return engine::AudioEngine::getInstance()->getLoopingEffects(); }

// Opens the kitchen at one step, with another to follow it.
inline void openStep(Game& game, const std::string& step, int cakeId = kCake) {
    cake(cakeId)->set_stepClass({step, step == "StirLayer" ? "FlourSiftLayer" : "StirLayer"});
    game.open(FactoryScene::createScene(cakeId));
    drive::dismissKitchenHint(game);
    // As it is once any cake has been decorated.
    BVSystemFunction().setMultipleTouchEnabled(true);
}

}  // namespace making
