// What each kind of step brings: paint and a tool, the next piece, the knife, or the panel of items.
#include <fmt/core.h>

#include <algorithm>

#include "Classes/CakeMaking/Props/CandyNode.h"
#include "Classes/Decoration/CakeView.h"
#include "Classes/Decoration/DecorateItemView.h"
#include "Classes/Decoration/DecorateScene.h"
#include "Classes/KivraFramework/Screen.h"
#include "Classes/KivraFramework/Util/FileUtility.h"
#include "Classes/KivraFramework/Util/StringHelper.h"
#include "Engine/action/Actions.h"
#include "Engine/layout/ActionTimeline.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/scene/Director.h"
#include "Engine/storage/FileUtils.h"

using namespace engine;
using kivraFramework::SCREEN_SIZE;

namespace {

constexpr float kToolEntrySeconds = 0.3f;
constexpr float kListMargin = 40;
constexpr int kCandyShapes = 3;
// The player may go on once the tool has covered more of the cake than this.
constexpr float kPaintedEnough = 0.7f;

}  // namespace

// Sets up whatever the current step works with. A piece change goes on to the next step by itself
// once the piece is shown; the other kinds wait for the player.
void DecorateScene::refreshData() {
    if (stepIndex >= std::ssize(stepInfos)) return;
    // The item in hand goes back into the stock first, while its cell can still be shown again.
    returnItemInHand();
    itemViews.clear();

    const DecorateStepInfo& step = currentStep();
    switch (step.get_actionType()) {
        case StepType::SMEAR:
            // Without a panel the paint is fixed by the step, so the layers are set up now and a
            // tool spreads it. With a panel, the layers wait until the player picks an item, and
            // only the bones are named here.
            if (!step.get_showPanel()) {
                setUpPartImages();
                return bringInTool(kScraperTag);
            }
            [[fallthrough]];
        case StepType::CHOOSE: cakeView->setCurrentControlBoneName(step.get_boneNames()); return fillPanel();
        case StepType::DRAG: return fillPanel();
        case StepType::NEXT_CAKE: return cakeView->showNextPieceOfCake(true, [this] { stepBy(1); });
        case StepType::CLIP: return bringInTool(kCutterTag);
    }
}

// Only the last character counts: "cream3" gives 3, "cream12" gives 2 and "mask" gives 0. A final
// 0 cannot be told from no digit.
int DecorateScene::boneNumber(const std::string& boneName) {
    return !boneName.empty() && boneName.back() >= '0' && boneName.back() <= '9' ? boneName.back() - '0' : 0;
}

// The bone that ends in N is painted towards the N-th picture of the step's folder.
void DecorateScene::setUpPartImages() {
    const std::string folder = fmt::format("content/decorate/{}/{}", cakeId, currentStep().get_type());
    std::vector<std::string> files = FileUtility::getFilesNameAtPath(folder);
    std::erase(files, "");
    // Sorting by number puts 10 after 2, which sorting by text would not.
    std::ranges::stable_sort(files, {}, StringHelper::toInt);

    std::vector<std::string> bones, images;
    for (const std::string& bone : currentStep().get_boneNames()) {
        const int number = boneNumber(bone);
        // Bones without a number are left out of both lists, which must stay parallel: the picture
        // at an index belongs to the bone at the same index.
        if (number == 0 || files.empty()) continue;
        bones.push_back(bone);
        // N is a place in the sorted list, not a number in a file name. With three files, a bone
        // ending in 2 gets files[1], and one ending in 5 falls back to files[0].
        images.push_back(folder + "/" + files[number <= std::ssize(files) ? number - 1 : 0]);
    }
    cakeView->changeControlBone(bones, images);
}

// The tag decides later whether moving the tool cuts or paints. A step without a tool picture
// leaves toolSprite null.
void DecorateScene::bringInTool(int toolTag) {
    const std::string image = currentStep().get_toolSource();
    toolSprite = image.empty() ? nullptr : DragSprite::create(image);
    if (!toolSprite) return;
    toolSprite->setDelegate(this);
    toolSprite->setTriggerAnchorPosition({0.5f, 1});
    toolSprite->setPosition(SCREEN_SIZE.width + 200, SCREEN_SIZE.height / 2);
    // No touch until the tool has arrived, or the finger and the entry would both move it. Its
    // resting place is recorded only then, too.
    toolSprite->setTouchEnable(false);
    addChild(toolSprite, kTopZOrder, toolTag);
    // The callback holds the tool itself, because removeTool() sets the member to null.
    toolSprite->runAction(act::then(act::moveTo(kToolEntrySeconds, SCREEN_SIZE.middle()), [tool = toolSprite] {
        tool->setOriginalPosition(tool->getPosition());
        tool->setTouchEnable(true);
    }));
}

// A tool that is taken from under the finger reports no release, so its noise stops here.
void DecorateScene::removeTool() {
    removeChild(std::exchange(toolSprite, nullptr));
    removeClipParticle();
    paintSound.stop();
}

void DecorateScene::scraperUseCallback(float progress) {
    // Progress must exceed 0.7; exactly 0.7 is not enough. The shown flag lets the button come in
    // once, however often more progress is reported.
    if (progress <= kPaintedEnough || nextButton.shown) return;
    nextButton.timeline->play("in");
    nextButton.shown = true;
    setControlBtnsEnable(true);
}

void DecorateScene::createClipParticle() {
    // The knife asks for crumbs on every move inside the cake, so one emitter is kept and its
    // sound is not started over.
    if (clipParticle) return;
    clipParticle = ParticleSystem::create("particle/cut_cake1.plist");
    if (!clipParticle) return;
    // The middle of the mask is a world point, but the emitter is the cake's child and needs the
    // cake's own coordinates.
    clipParticle->setPosition(cakeView->convertToNodeSpace(cakeView->getCakeMaskAreaInWorldSpace().middle()));
    cakeView->addChild(clipParticle, kTopZOrder);
    clipSound.play("sounds/RuziRozuviv/bathflower_use.mp3");
}

void DecorateScene::removeClipParticle() {
    // The sound starts only with an emitter, so without one there is none to stop either.
    if (!clipParticle) return;
    std::exchange(clipParticle, nullptr)->removeFromParent();
    clipSound.stop();
}

void DecorateScene::fillPanel() {
    initScrollView();
    const std::string type = currentStep().get_type();
    itemViews = getIcons(type);
    // The list puts the newest on top.
    for (auto cell = itemViews.rbegin(); cell != itemViews.rend(); ++cell) {
        (*cell)->setShowSelectView(false);
        // Cells are sorted by rising id and added from the back: ids 1, 2, 3 go in as 3, 2, 1,
        // which leaves 1 on top.
        itemScrollView->addItem(*cell);
    }
    // itemImage() builds its paths from this type, and onItemDraged() ignores the panel unless it
    // matches the step's.
    itemScrollView->setType(type);
    itemScrollView->jumpToPercentVertical(0);
}

// The list is built once, and later steps only empty it. The layout's placeholder gives its width,
// place and parent, while the height follows the visible screen: 640 gives 600.
void DecorateScene::initScrollView() {
    if (itemScrollView) return itemScrollView->clearItems();

    const Node* placeholder = view("ScrollView_1");
    const float height = Director::getInstance()->getVisibleSize().height - kListMargin;
    itemScrollView = DragScrollView::create({placeholder->getContentSize().width, height});
    itemScrollView->setPosition(placeholder->getPosition());
    itemScrollView->setAnchorPoint(placeholder->getAnchorPoint());
    itemScrollView->setDirection(ui::ScrollView::Direction::Vertical);
    itemScrollView->setDragDelegate(this);
    itemScrollView->setBounceEnabled(true);
    placeholder->getParent()->addChild(itemScrollView);
}

std::vector<RefPtr<DecorateItemView>> DecorateScene::getIcons(const std::string& type) const {
    return loadIconData(type);
}

std::vector<RefPtr<DecorateItemView>> DecorateScene::loadIconData(const std::string& type) const {
    std::vector<DecorateInfo*> items = DecorateDataManager::getInstance()->getDecoratesDataByType(type);
    std::ranges::sort(items, {}, &DecorateInfo::get_id);
    std::vector<RefPtr<DecorateItemView>> cells;
    for (DecorateInfo* item : items) cells.emplace_back(DecorateItemView::create(cakeId, item));
    return cells;
}

// The folder is that of the list's type, not the step's, so the list must have been filled before.
// Item 7 of type "x" on cake 3 gives content/decorate/3/x/7.png.
std::string DecorateScene::itemImage(const std::string& name) const {
    return fmt::format("content/decorate/{}/{}/{}.png", cakeId, itemScrollView->getType(), name);
}

std::string DecorateScene::itemImageOnBone(int itemId, const std::string& boneName) const {
    // Item 12 on a bone ending in 2 uses 12_2.png if that exists, else 12.png. A bone without a
    // digit looks for 12_0.png first.
    const std::string ownImage = itemImage(fmt::format("{}_{}", itemId, boneNumber(boneName)));
    return FileUtils::getInstance()->isFileExist(ownImage) ? ownImage : itemImage(std::to_string(itemId));
}

CandyNode* DecorateScene::createCandyNode(int itemId) {
    // The shakers are the items' own icons, kept by the cake that owns the shared category.
    CandyNode* shaker = CandyNode::create(DecorateDataManager::getInstance()->getDecorateItemIcon(itemId));
    // Null makes takeItemInHand() give up before it touches the stock.
    if (!shaker) return nullptr;
    shaker->setOriginalScale(1);
    shaker->enterShakeMode();
    shaker->setCandyLocatedArea(cakeView->getCandyAreaInWorldSpace());
    // The delegate is set on the class, not on this shaker; through it landed candies reach
    // onCandyArriveDestination(), which hands them to the cake.
    CandyNode::setCandyDelegate(this);
    for (int shape = 1; shape <= kCandyShapes; ++shape)
        shaker->addCandyResources(itemImage(fmt::format("{}_{}", itemId, shape)));
    return shaker;
}
