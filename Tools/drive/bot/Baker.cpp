#include "Tools/drive/bot/Baker.h"

#include <cmath>

#include "Tools/drive/Driver.h"
#include "Tools/drive/Inspect.h"

using namespace engine;

namespace drive {
namespace {

constexpr int kFinger = 0;
constexpr const char* kHand = "hintHand";

// The hand rests on the thing to be dragged.
Vec2 whereHandRests(Driver& driver) { return driver.waitStill(kHand)->getWorldPosition(); }

// Takes hold at `grip` and circles round `centre` until `done`.
void circleUntil(Driver& driver, Vec2 grip, Vec2 centre, const std::function<bool()>& done) {
    driver.down(kFinger, grip);
    driver.glide(kFinger, centre);
    for (int move = 0; !done(); ++move) {
        if (move == Driver::kPatience) throw Failure("circling leads nowhere in " + stepOnScreen());
        driver.move(kFinger, centre + Vec2(60 * std::sin(move * 0.2f), 15 * std::cos(move * 0.2f)));
    }
    driver.up(kFinger);
}

void chooseMaterials(Driver& driver) {
    const std::string prefix = "ShadowNamePrefix_";
    std::vector<std::string> shadows;
    for (const Node* node : visibleNodes())
        if (node->getName().starts_with(prefix)) shadows.push_back(node->getName());

    for (const std::string& shadow : shadows)
        driver.drag(middleOf(findImage("material/" + shadow.substr(prefix.size()) + ".png")), middleOf(find(shadow)));
}

void divideEggs(Driver& driver) {
    crackEgg(driver);
    crackEgg(driver);
    for (int sugarThenBeater = 0; sugarThenBeater < 2; ++sugarThenBeater) followHand(driver, "bowl");
}

void mixMaterials(Driver& driver) {
    const auto isOver = [] { return !find("MaterialMixLayer"); };
    for (;;) {
        driver.waitUntil([&] { return isOver() || find(kHand); }, "something to mix");
        if (isOver()) return;
        if (!find("CandyNode")) {
            followHand(driver, "Pot");
            continue;
        }
        circleUntil(driver, whereHandRests(driver), middleOf(find("Pot")) + Vec2(0, 220),
                    [] { return !find("CandyNode"); });
        return;
    }
}

void siftFlour(Driver& driver) {
    followHand(driver, "Pot");
    driver.wait("bag");
    driver.waitGone("bag");
    driver.frames(2);
    const Vec2 sieve = middleOf(find("sifter"));
    circleUntil(driver, sieve, sieve, [] { return !find("ParticleSystem", find("sifter")); });
}

void stirBatter(Driver& driver) {
    followHand(driver, "Pot");
    driver.waitUntil([] { return findImage("stir/arrows.png"); }, "the stirring hint");
    const Vec2 bowl = middleOf(find("Pot"));
    circleUntil(driver, bowl, bowl, [] { return !find("spoon"); });
}

void colourMoulds(Driver& driver) {
    for (int mould = 0; mould < 3; ++mould) followHand(driver, "tin");
}

void sliceStrawberries(Driver& driver) {
    for (int cut = 0; cut < 6; ++cut) {
        const Vec2 middle = driver.wait("hint")->getWorldPosition();
        const Vec2 reach = cut % 2 == 0 ? Vec2(0, -90) : Vec2(90, 0);
        driver.drag(middle - reach, middle + reach);
    }
}

void fillMoulds(Driver& driver) {
    for (;;) {
        driver.waitUntil([] { return !find("ShapeCakeLayer") || find(kHand); }, "an empty mould");
        if (!find("ShapeCakeLayer")) return;
        followHand(driver, "mould");
    }
}

void bake(Driver& driver) {
    driver.tap(driver.wait("hint")->getWorldPosition());
    loadOven(driver);
    bakeUntilDone(driver);
    driver.tapWhenStill("btn_complete");
}

const struct {
    const char* className;
    void (*play)(Driver&);
} kSteps[] = {
    {"MaterialChooseLayer", chooseMaterials},
    {"EggDivideLayer", divideEggs},
    {"MaterialMixLayer", mixMaterials},
    {"FlourSiftLayer", siftFlour},
    {"StirLayer", stirBatter},
    {"ColourationLayer", colourMoulds},
    {"MaterialSliceLayer", sliceStrawberries},
    {"ShapeCakeLayer", fillMoulds},
    {"BakeLayer", bake},
};

}  // namespace

std::string stepOnScreen() {
    for (const auto& step : kSteps)
        if (find(step.className)) return step.className;
    return {};
}

void playStep(Driver& driver) {
    for (const auto& step : kSteps) {
        if (!find(step.className)) continue;
        step.play(driver);
        return driver.waitGone(step.className);
    }
    throw Failure("there is no making step on screen");
}

void bakeCake(Driver& driver) {
    driver.waitStill("FactoryScene");
    dismissKitchenHint(driver);
    while (find("FactoryScene")) playStep(driver);
}

void dismissKitchenHint(Driver& driver) {
    if (!find("ForceGuidanceLayer")) return;
    driver.tapWhenStill("ForceGuidanceLayer/bg");
    driver.waitGone("ForceGuidanceLayer");
}

void crackEgg(Driver& driver) {
    const Vec2 egg = middleOf(driver.wait("hint"));
    driver.drag(egg, egg - Vec2(200, 100));
    driver.wait("hint");
    driver.tap("btn_egg");
}

void loadOven(Driver& driver) {
    for (std::size_t loaded = 0;; ++loaded) {
        driver.waitUntil([] { return find(kHand) || find("btn_switch"); }, "a mould for the oven");
        if (!find(kHand)) return;
        driver.drag(whereHandRests(driver), findAll("place").at(loaded)->getWorldPosition());
    }
}

void bakeUntilDone(Driver& driver) {
    driver.tapWhenStill("btn_switch");
    driver.wait("switch_highlight");
    driver.tap("btn_switch");
    driver.wait("BakeResultLayer");
    dismissKitchenHint(driver);
}

void followHand(Driver& driver, const std::string& target) {
    const Vec2 item = whereHandRests(driver);
    driver.drag(item, middleOf(find(target)));
}

}  // namespace drive
