/*
 * Runs a cake's making steps one after another. init registers the step classes for the cake and
 * looks up its row; onEnter then loads the first step by the class name in that row. When a step
 * reports completion, a white layer fades in, the step is swapped for the next one while the
 * screen is covered, and the layer fades out. stepIndex holds the progress and is advanced just
 * before the next load. If no step can be made, the player is taken back to the shop.
 */
#include "Classes/CakeMaking/FactoryScene.h"

#include "Classes/CakeMaking/Baking/BakeLayer.h"
#include "Classes/CakeMaking/RuntimeFactory.h"
#include "Classes/CakeMaking/Steps/ColourationLayer.h"
#include "Classes/CakeMaking/Steps/EggDivideLayer.h"
#include "Classes/CakeMaking/Steps/FlourSiftLayer.h"
#include "Classes/CakeMaking/Steps/MaterialChooseLayer.h"
#include "Classes/CakeMaking/Steps/MaterialMixLayer.h"
#include "Classes/CakeMaking/Steps/MaterialSliceLayer.h"
#include "Classes/CakeMaking/Steps/ShapeCakeLayer.h"
#include "Classes/CakeMaking/Steps/StirLayer.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/Rewards/ForceGuidanceLayer.h"
#include "Classes/Rewards/FreeCoinUILayer.h"
#include "Classes/Ways.h"
#include "Engine/action/Actions.h"
#include "Engine/core/Log.h"
#include "Engine/render/LayerColor.h"
#include "Engine/scene/Scene.h"
#include "Engine/ui/Button.h"

using namespace engine;

namespace {

constexpr int kStepZOrder = 50;
constexpr float kFadeSeconds = 0.5f;
constexpr int kLeaveQuestion = 10700004;
constexpr int kFirstHint = 10700009;

// Ties the class names that the cake table uses to the step classes. A step named in the table but
// not listed here cannot be found by loadNextStep.
void registerSteps(int cakeId) {
    RuntimeFactory* factory = RuntimeFactory::getInstance();
    factory->registRuntime<MaterialChooseLayer>("MaterialChooseLayer", cakeId);
    factory->registRuntime<EggDivideLayer>("EggDivideLayer", cakeId);
    factory->registRuntime<ColourationLayer>("ColourationLayer", cakeId);
    factory->registRuntime<ShapeCakeLayer>("ShapeCakeLayer", cakeId);
    factory->registRuntime<MaterialSliceLayer>("MaterialSliceLayer", cakeId);
    factory->registRuntime<MaterialMixLayer>("MaterialMixLayer", cakeId);
    factory->registRuntime<StirLayer>("StirLayer", cakeId);
    factory->registRuntime<FlourSiftLayer>("FlourSiftLayer", cakeId);
    factory->registRuntime<BakeLayer>("BakeLayer", cakeId);
}

}  // namespace

Scene* FactoryScene::createScene(int cakeId) { return Scene::createWith(create(cakeId)); }

bool FactoryScene::init(int cake) {
    if (!initWithCSBFile("makecake.csb")) return false;
    cakeId = cake;
    // Must come before onEnter, whose loadNextStep asks the factory for these names.
    registerSteps(cakeId);
    setBackground("ui_public/makecake/bg.jpg");

    const CakeDataManager* cakes = CakeDataManager::getInstance();
    // Just the picture differs between the two cases; a tap asks the same question in both.
    view<ui::Button>("btn_map")->loadTextureNormal(cakes->getCurrentUserRequirement()
                                                       ? "ui_public/public/button/btn_map.png"
                                                       : "ui_public/public/button/btn_back.png");
    // May be null for an unknown cake, which loadNextStep treats as a cake without steps.
    cakeInfo = cakes->getCakelInfo(cakeId);
    setClickForBtns(rootNode);
    return true;
}

void FactoryScene::onEnter() {
    StudioLayer::onEnter();
    loadNextStep();
    play("in");
    ForceGuidanceLayer::showInNode(this, localized(kFirstHint), "sounds/guide/guide4.mp3");
    FreeCoinUILayer::showInNode(this, "FactoryScene");
}

void FactoryScene::loadNextStep() {
    const std::vector<std::string> steps = cakeInfo ? cakeInfo->get_stepClass() : std::vector<std::string>();
    // The index counts from 0, so a cake with three steps runs out of names at index 3.
    const std::string className = stepIndex < steps.size() ? steps[stepIndex] : "";
    // The first step keeps the background that init has set; the later ones share this one.
    if (stepIndex > 0) setBackground("ui_public/makecake/bg_2.jpg");

    currentStep = RuntimeFactory::getInstance()->getRuntimeByName(className);
    if (!currentStep) {
        // The log counts steps from 1: index 2 is reported as step 3.
        logError("Cake {} has no usable step {}: \"{}\"", cakeId, stepIndex + 1, className);
        return ways::fadeBackToShop();
    }
    // Set before the step joins the scene, so that it can already report back when it enters.
    currentStep->setStepCompleteCallback([this] { onStepCompleted(); });
    addChild(currentStep, kStepZOrder);
}

void FactoryScene::onStepCompleted() { showStepChangeAnimation(); }

void FactoryScene::showStepChangeAnimation() {
    // The order matters: the old step is removed while currentStep still points to it, and the
    // index is raised before loadNextStep reads it.
    const auto swapSteps = [this] {
        removeChild(currentStep);
        ++stepIndex;
        loadNextStep();
    };
    LayerColor* white = LayerColor::create({255, 255, 255, 0});
    addChild(white, kTopZOrder);
    // The swap runs after half a second, when the white is at its fullest, so the change of step
    // and background is hidden. The layer then removes itself.
    white->runAction(act::sequence(
        {act::fadeIn(kFadeSeconds), act::call(swapSteps), act::fadeOut(kFadeSeconds), act::removeSelf()}));
}

void FactoryScene::onButtonTapped(Node* button) {
    // setClickForBtns reports the layout's buttons here, and the others need no answer from the
    // scene itself.
    if (button->getName() != "btn_map") return;
    BVAudioUtil::getInstance()->stopAllEffect();
    ways::askToGoBackToShop(kLeaveQuestion);
}
