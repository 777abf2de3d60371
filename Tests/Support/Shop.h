#pragma once

#include <algorithm>

#include "Classes/Revode/MainRevodeScene.h"
#include "Engine/audio/AudioEngine.h"
#include "Engine/storage/Settings.h"
#include "Tests/Support/Game.h"

// The game in the shop, with the furniture at rest and no daily bonus or rating prompt in the way.
class Shop : public Game {
public:
    explicit Shop(const Save& save = {}, const drive::Options& options = {}) : Game(save, options) {
        engine::Settings::getInstance()->setBool("KEY_RATED_FLAG", false);
        enter();
    }

    // A new visit.
    void enter() {
        open(engine::Scene::create());
        open(MainRevodeScene::scene());
        layer()->unschedule("NOTICE_DA");
        seconds(0.5f);
    }

    MainRevodeScene* layer() const { return drive::find<MainRevodeScene>(); }

    // How often the effect was played since this was last asked of any.
    static int heard(const std::string& effect) {
        const auto played = engine::AudioEngine::getInstance()->takePlayedEffects();
        return std::count_if(played.begin(), played.end(), [&](const auto& path) { return path.ends_with(effect); });
    }
};
