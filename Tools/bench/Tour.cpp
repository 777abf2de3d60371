/*
 * Takes the game along one fixed route by touch: the title, the shop, an order from its popup to
 * its serving, a cake for fun, and the wardrobe. The save is written first, since the driver
 * launches the game only when it is first needed. Stretches to be timed are wrapped in
 * Recorder::record(), and the way between them is played outside it.
 */
#include "Tools/bench/Tour.h"

#include "Classes/Decoration/DecorateScene.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Engine/storage/Settings.h"
#include "Tools/drive/bot/Baker.h"
#include "Tools/drive/bot/Player.h"

using namespace engine;
using namespace drive;

namespace bench {
namespace {

constexpr float kLookSeconds = 5;
constexpr std::size_t kSeats = 4;

// A day on which the customers do not wait for each other.
void writeSave() {
    Settings& settings = *Settings::getInstance();
    settings.setInt("THIS_DAY_KEY", 29);
    settings.setString("key_gold_number", "50000");
    settings.setString("key_diamond_number", "500");
    // Six cakes: 10100, 10200 and so on up to 10600, which is included.
    for (int cake = 10100; cake <= 10600; cake += 100)
        settings.setBool("KEY_RESEARCH_PREFIX_" + std::to_string(cake), true);
}

void buyCakeThatTakesCandy(Driver& driver) {
    constexpr int kCakes = 6;
    // Looks at a page before turning it, so six pages are looked at before it gives up.
    for (int turns = 0; turns < kCakes; ++turns) {
        driver.seconds(1.5f);
        if (findImage("baked/10100.png")) return driver.tap("btn_buy");
        driver.tap("btn_nextpage");
    }
    throw Failure("the chooser does not offer the birthday cake");
}

void decorateRichly(Driver& driver, Recorder& recorder) {
    constexpr std::size_t kItemsAStep = 3;
    Decorator bot(driver);
    for (;; bot.next()) {
        const DecorateStepInfo& step = bot.getStep();
        const auto items = DecorateDataManager::getInstance()->getDecoratesDataByType(step.get_type());
        // Uses at most the first three items of a step; a step that has two uses both.
        for (std::size_t i = 0; i < std::min(items.size(), kItemsAStep); ++i) {
            const auto use = [&] { bot.use(items[i]->get_id()); };
            if (step.get_actionType() == StepType::SMEAR) {
                recorder.record("painting", use);
            } else if (step.get_type() == DecorateScene::kCandyType) {
                recorder.record("candy_shaker", use);
            } else {
                use();
            }
        }
        // Asked after the items are used, so that the last step is decorated too, and next() is
        // not called beyond it.
        if (bot.isOnLastStep()) break;
    }
    recorder.record("finishing", [&] { bot.finish(); });
}

void browseWardrobe(Driver& driver) {
    for (const char* tab : {"tab_hair", "tab_headwear", "tab_dress", "tab_shoes"}) {
        driver.tap(tab);
        driver.seconds(0.5f);
        const Vec2 list = middleOf(driver.wait("GridView"));
        // Takes 32 frames: one to touch, 30 to move and one to let go.
        driver.drag(list, list + Vec2(0, 200), 30);
        driver.seconds(0.5f);
        driver.tap(list - Vec2(70, 0));
        driver.seconds(0.5f);
        // Not every tap brings up the cost. Where one does, the popup has to be gone before the
        // next tab is tapped.
        if (!find("PopupCostConfirm")) continue;
        driver.tapWhenStill("btn_right");
        driver.waitGone("PopupCostConfirm");
    }
}

}  // namespace

void playTour(Driver& driver, Recorder& recorder) {
    writeSave();
    Player player(driver);

    driver.waitStill("btn_play");
    recorder.record("title", [&] { driver.seconds(kLookSeconds); });

    const auto isFull = [] { return findAll("NPCBase/Button").size() == kSeats; };
    // A popup or the daily bonus ends the wait as well, so that enterShop() gets another turn
    // instead of the wait running out of patience. It goes on until all four seats are taken.
    while (!isFull()) {
        player.enterShop();
        driver.waitUntil([&] { return isFull() || find("PopupBase") || find("DailyBonusLayer"); }, "four customers");
    }
    recorder.record("shop", [&] { driver.seconds(kLookSeconds); });
    recorder.record("order_popup", [&] {
        player.openOrder();
        driver.seconds(kLookSeconds);
    });

    player.acceptOrder();
    driver.tapWhenStill("btn_bake");
    bakeCake(driver);
    decorateRichly(driver, recorder);
    player.serveOrder();
    player.enterShop();

    // A cake for fun ends in a photo on screen, on top of the one that is stored.
    driver.tapWhenStill("SceneEMShelf/btn_click");
    buyCakeThatTakesCandy(driver);
    decorateRichly(driver, recorder);
    player.enterShop();

    driver.tapWhenStill("btn_dress");
    driver.tapWhenStill("PopupHintMessage");
    driver.waitGone("PopupHintMessage");
    recorder.record("dress_up", [&] { browseWardrobe(driver); });
    player.enterShop();
}

}  // namespace bench
