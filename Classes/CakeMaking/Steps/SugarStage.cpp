/*
 * Runs the sugar pour as a chain of callbacks, each of which begins the next part. start() keeps
 * the plan and slides the pot in, then the pot's own animation leads to a spoon that the player
 * can drag. Once the spoon responds to the bowl, the pour plays, the pot slides out to the left,
 * and plan.done() hands control back to the step. The callbacks capture the stage itself, so it
 * has to outlive whatever is still playing.
 */
#include "Classes/CakeMaking/Steps/SugarStage.h"

#include "Classes/CakeMaking/Kitchen.h"
#include "Classes/CakeMaking/Props/DragSprite.h"
#include "Classes/CakeMaking/StepLayerBase.h"
#include "Classes/KivraFramework/Screen.h"
#include "Engine/action/Actions.h"

using namespace engine;
using kivraFramework::onScreen;

namespace {

constexpr const char* NAME_SPOON = "NAME_SPOON";
constexpr int kZOrder = 100;
constexpr Vec2 kPotPlace{109, 150};
constexpr Vec2 kSpoonPlace{235, 257};
constexpr Vec2 kAboveBowl{80, 300};
constexpr float kSpoonReach = 200;

}  // namespace

void SugarStage::start(Plan value) {
    plan = std::move(value);
    sugar = Animation::add("makecake_suger.csb", plan.step, {-100, onScreen(kPotPlace).y}, kZOrder);
    sugar.timeline->play("default");
    kitchen::slideIn(sugar.node, onScreen(kPotPlace), [this] { onSugarEnterAnimationComplete(); });
}

void SugarStage::onSugarEnterAnimationComplete() {
    sugar.timeline->playThen("in", [this] { offerSpoon(); });
}

void SugarStage::offerSpoon() {
    DragSprite* spoon = DragSprite::create(kitchen::art("sugar/spoon/spoon.png"));
    spoon->setPosition(onScreen(kSpoonPlace));
    spoon->setDelegate(this);
    spoon->setResponsePoint(plan.bowl);
    spoon->setResponstDistance(kSpoonReach);
    // onItemResponsed() sends the spoon to its own place above the bowl, so it is not to settle on
    // the response point.
    spoon->setShouldMoveToResponsePosition(false);
    plan.step->addChild(spoon, kZOrder, NAME_SPOON);
    // The pot's layout has a spoon of its own, which would otherwise show beside the one to drag.
    sugar.node->findByName("spoon")->setVisible(false);
    plan.step->showDragHint(spoon->getPosition(), plan.bowl);
}

void SugarStage::onItemResponsed(DragSprite* spoon) {
    plan.step->removeDragHint();
    // With the bowl at (300, 400), the spoon goes to (380, 700), and the pour waits until it has
    // been handed over.
    kitchen::handOver(spoon, plan.bowl + kAboveBowl, [this] { pour(); });
}

void SugarStage::pour() {
    sugarFall = Animation::add("makecake_suger_fall.csb", plan.step, plan.bowl, plan.pourZOrder);
    sugarFall.timeline->playThen("fall", [this] { onSugarDumpAnimationComplete(); });
    kitchen::play("sugar");
}

void SugarStage::onSugarDumpAnimationComplete() {
    // A heap that is to be kept stays in view while the pot leaves.
    if (!plan.keepSugar) sugarFall.remove();
    sugar.node->runAction(act::then(act::moveBy(0.5f, {-kivraFramework::SCREEN_SIZE.width, 0}), [this] {
        sugar.remove();
        // keepSugar gets the node before sugarFall lets go of it, and done() comes last, when the
        // stage has finished with both animations.
        fire(plan.keepSugar, sugarFall.node);
        sugarFall.remove();
        plan.done();
    }));
}
