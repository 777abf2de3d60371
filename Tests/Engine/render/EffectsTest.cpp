/*
 * Checks particle effects and streaks by running the stage for a known time and then reading
 * counts and pixels. The fixture paints one white dot for all of them, and particles writes a map
 * of keys to a property list that the engine reads back, so the particle tests cover the file
 * format too.
 */
#include <gtest/gtest.h>

#include "Engine/render/MotionStreak.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/storage/PropertyList.h"
#include "Tests/Support/GLStage.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;

namespace {

struct Effects : testing::Test {
    GLStage stage;
    TempFolder folder;
    std::string dot = folder / "dot.png";

    Effects() {
        paintImage(8, 8, [](int, int) { return kSolidWhite; })->saveToFile(dot);
    }

    ParticleSystem* particles(ValueMap keys) {
        // Adds the dot only where the keys name no picture, so that a test can pass one that is
        // missing.
        keys.try_emplace("image", dot);
        writePropertyList(folder / "effect.plist", keys);
        return ParticleSystem::create(folder / "effect.plist");
    }
};

TEST_F(Effects, ABurstFliesOnWithoutItsEmitterAndThenRemovesIt) {
    const WeakRef<ParticleSystem> burst =
        stage.add(particles({{"burst", 3}, {"angle", 90}, {"speed", "100 101"}, {"colors", "#ff0000"}}));
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(100, 100);
    stage.frames();
    // Moving the emitter must not drag its particles along. They rise from 100,100 at about 100
    // units a second and reach y 150 after half a second.
    burst->setPosition(200, 0);
    stage.seconds(0.5f);
    EXPECT_EQ(burst->getParticleCount(), 3u);
    EXPECT_EQ(stage.pixel(100, 150), kRed);
    stage.seconds(0.6f);
    EXPECT_EQ(burst.get(), nullptr);
}

TEST_F(Effects, AStreamRunsForItsDuration) {
    ParticleSystem* endless = stage.add(particles({{"rate", 40}, {"life", 0.5}}));
    ParticleSystem* brief = stage.add(particles({{"rate", 40}, {"life", 5}, {"duration", 1}}));
    stage.seconds(3);
    // At 40 a second and a life of 0.5 seconds, 20 are alive at a time. The brief one makes 40 in
    // its single second, and they outlive the 3 seconds run.
    EXPECT_NEAR(endless->getParticleCount(), 20, 1);
    EXPECT_NEAR(brief->getParticleCount(), 40, 1);
}

TEST_F(Effects, AFaultyParticleFileGivesNullAndOneLine) {
    for (const ValueMap& keys : {ValueMap{{"image", "gone.png"}}, ValueMap{{"sped", 3}}, ValueMap{{"life", "1 2 3"}},
                                 ValueMap{{"rate", "1 2"}}, ValueMap{{"colors", "red"}}}) {
        LogCapture log;
        EXPECT_EQ(particles(keys), nullptr) << keys.begin()->first;
        EXPECT_EQ(log.count("effect.plist"), 1);
    }
}

TEST_F(Effects, AStreakTrailsBehindAndFadesAway) {
    MotionStreak* streak = stage.add(MotionStreak::create(0.35f, 1, 20, kWhite, dot));
    for (float x = 100; x <= 200; x += 10) {
        streak->setPosition(x, 100);
        stage.frames();
    }
    EXPECT_GT(stage.pixel(195, 108).r, 230);
    // At 60 frames a second this part of the trail is about 9.5 frames old, 0.16 of its 0.35
    // seconds, so some 55% of 255 is left: 140. The width of 20 reaches 10 to each side, past 92
    // and 108 but not to 112.
    EXPECT_NEAR(stage.pixel(105, 92).r, 140, 20);
    EXPECT_EQ(stage.pixel(150, 112), kSolidBlack);
    EXPECT_EQ(stage.pixel(50, 50), kSolidBlack);
    stage.seconds(0.4f);
    EXPECT_EQ(stage.pixel(195, 100), kSolidBlack);
}

}  // namespace
