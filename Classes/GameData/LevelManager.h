#pragma once

#include "Classes/KivraFramework/SingleTon.h"
#include "Classes/KivraFramework/ZRObservable.h"

inline constexpr const char* KEY_LV_HEART = "key_lv_hearts";

// What the observers of LevelManager are given.
struct LevelChangeData {
    int heartsAdded = 0;
    // 0 unless the level has just risen.
    int newStarLevel = 0;
};

// The hearts that the shop has earned, and the star level that they give.
class LevelManager : public SingleTon<LevelManager>, public ZRObservable {
public:
    static constexpr int kSubjectTag = 100;
    static constexpr int kTopLevel = 7;

    int getHearts() const { return hearts; }
    // From 1. It never falls while the game runs.
    int getStarLevel() const { return starLevel; }
    // The share by which the level raises prices.
    float getCurrentBonus() const;

    // False, with nobody told, for 0.
    bool addHearts(int amount);
    // The level that the hearts give now.
    int updateStarLevel() const;
    void save2Local() const;

    // The hearts at which a level begins.
    static int getHeartsByStars(int level);
    // The hearts earned within this level, and those that it spans (0 at the top).
    int getFixedCurrentHearts() const;
    int getNextLevelNeedHearts() const;
    // The one over the other, from 0 to 100. The top level is always full.
    float getLevelPercent() const;

private:
    friend class SingleTon<LevelManager>;
    LevelManager();

    int hearts = 0;
    int starLevel = 1;
};
