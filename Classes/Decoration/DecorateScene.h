// The screen on which one baked cake is decorated. It runs the cake's script step by step; each step brings a tool,
// another piece of the cake, or a panel of items to drag onto it. At the finish the cake is photographed, and served if
// a customer has ordered.
#pragma once

#include <set>

#include "Classes/CakeMaking/Props/CandyNodeDelegate.h"
#include "Classes/CakeMaking/Props/DragSpriteDelegate.h"
#include "Classes/Decoration/CakeDecorationChangeDelegate.h"
#include "Classes/GameData/DecorateDataManager.h"
#include "Classes/GameData/DecorateStepInfo.h"
#include "Classes/GameFramework/UIInterface/DragScrollView.h"
#include "Classes/KivraFramework/LoopingSound.h"
#include "Classes/KivraFramework/StudioLayer.h"

namespace engine {
class Scene;
}

class CakeView;
class CandyNode;
class DecorateCoach;
class DecorateItemView;

class DecorateScene : public StudioLayer,
                      public DragScrollViewDelegate,
                      public DragSpriteDelegate,
                      public CandyNodeDelegate,
                      public DecorateDataChangeDelegate,
                      public CakeDecorationChangeDelegate {
public:
    static constexpr int kCutterTag = 10110;
    static constexpr int kScraperTag = 10111;
    static constexpr int kShakerTag = 10112;
    // The category whose items are shaken over the cake.
    static constexpr std::string_view kCandyType = "birthday_candy";

    // With `chooseEmbryo` the player first picks the cake, and `cakeId` is not used.
    static engine::Scene* createScene(int cakeId, bool chooseEmbryo);
    static DecorateScene* create(int cakeId, bool chooseEmbryo);
    bool init(int cakeId, bool chooseEmbryo);
    void onEnter() override;
    void onExit() override;

    void onButtonTapped(engine::Node* button) override;

    void onItemDraged(engine::Node* item, engine::Touch* touch) override;
    void onItemDragEnd(engine::Node* item, engine::Touch* touch) override;
    void onItemClik(engine::Node* item) override;
    void onItemTouchBegin(DragSprite* tool, engine::Vec2 location) override;
    void onItemTouchMove(DragSprite* tool, engine::Vec2 location) override;
    void onItemTouchEnd(DragSprite* tool, engine::Vec2 location) override;
    void onCandyArriveDestination(engine::Node* candy) override;
    void onDecorateDataChanged(int id) override;
    void onDecorationChanged(long decorateId) override;

    // What the coach may read of the table, always as it stands.
    class Table {
    public:
        Table() = default;
        explicit Table(const DecorateScene& scene) : scene(&scene) {}

        int cakeId() const { return scene->cakeId; }
        const DecorateStepInfo& step() const { return scene->currentStep(); }
        const CakeView* cake() const { return scene->cakeView; }
        // The step's tool, or null.
        const DragSprite* tool() const { return scene->toolSprite; }
        // The panel, its cells and the list that scrolls them.
        bool isPanelShown() const { return scene->panelShown; }
        const std::vector<engine::RefPtr<DecorateItemView>>& items() const { return scene->itemViews; }
        const DragScrollView* itemList() const { return scene->itemScrollView; }
        // A picture in the folder of the panel's category.
        std::string itemImage(const std::string& name) const { return scene->itemImage(name); }
        // The button to the next step while it is shown, else null; and the one that ends the decorating.
        const engine::Node* nextButton() const {
            return scene->nextButton.shown ? scene->nextButton.node->findByName("btn_next") : nullptr;
        }
        const engine::Node* affirmButton() const { return scene->view("btn_affirm"); }

    private:
        const DecorateScene* scene = nullptr;
    };

private:
    using StudioLayer::init;
    using Callback = std::function<void()>;

    // The way to the step before, or after.
    struct StepButton {
        engine::Node* node = nullptr;
        engine::ActionTimeline* timeline = nullptr;
        bool shown = false;
    };

    // Setting up, and going from step to step.
    void initDecorationData(int cakeId);
    void cakeEmbryoInAnimationEnd();
    void loadSceneUiNode();
    StepButton createStepButton(const std::string& layout, engine::Vec2 position);
    void loadStepDatas() { stepInfos = DecorateStepInfo::loadScript(cakeId); }
    const DecorateStepInfo& currentStep() const { return *stepInfos[stepIndex]; }
    void stepBy(int steps);
    void loadNextStep();
    void switchPanel(bool wanted);
    void pannelAnimationCallback();
    void panelInAnimationEnd();
    void playAffirmButtonStandbyAnimation();
    static void switchStepButton(StepButton& button, bool wanted, const Callback& bringIn);
    void preAnimationCallback() { bringInStepButton(previousButton, stepIndex - 1); }
    void nextAnimationCallback() { bringInStepButton(nextButton, stepIndex + 1); }
    void bringInStepButton(StepButton& button, int leadsTo);
    void setControlBtnsEnable(bool enable);

    // What each kind of step brings.
    void refreshData();
    void setUpPartImages();
    void bringInTool(int tag);
    void removeTool();
    void fillPanel();
    void initScrollView();
    std::vector<engine::RefPtr<DecorateItemView>> getIcons(const std::string& type) const;
    std::vector<engine::RefPtr<DecorateItemView>> loadIconData(const std::string& type) const;
    CandyNode* createCandyNode(int itemId);
    void createClipParticle();
    void removeClipParticle();
    void scraperUseCallback(float progress);
    // The digit that a bone's name ends in, or 0.
    static int boneNumber(const std::string& boneName);
    // A picture in the folder of the panel's category.
    std::string itemImage(const std::string& name) const;
    std::string itemImageOnBone(int itemId, const std::string& boneName) const;

    // The finger's work.
    bool takeItemInHand(DecorateItemView* cell);
    void returnItemInHand();
    void moveShaker();
    void onDecorateItemDragBegin(int itemId);
    void onDecorateItemDragMove(int itemId);
    void onDecorateItemDragEnd(int itemId, engine::Vec2 location);
    void dressDraggedItem(int itemId);
    void paintAt(engine::Vec2 point);
    void cutWith(const engine::Node* cutter);

    // Hints, which the coach gives.
    void showTaskTip();
    DecorateInfo* getCurrentTaskDecorationInfo() const;
    void taskTipNodeInAnimationComplete();
    void showDecorationTip(const engine::Node* node);
    void removeDecorationTip();

    // The finish.
    void finish();
    void clearTable();
    void storePhoto();
    void serve();
    void showDeocrateCompleteAnimation(Callback callback);
    void showCakePackingAnimation(Callback callback);
    void showboxInAnimation(Callback callback);
    void playOnTop(const std::string& layout, engine::Vec2 position, Callback then);
    void captureCakeImage(Callback callback);
    void inNextFrame(Callback step);

    int cakeId = 0;
    bool chooseEmbryo = false;
    CakeView* cakeView = nullptr;
    engine::Node* currencyUi = nullptr;

    std::vector<engine::RefPtr<DecorateStepInfo>> stepInfos;
    int stepIndex = 0;
    StepButton previousButton;
    StepButton nextButton;

    DragScrollView* itemScrollView = nullptr;
    std::vector<engine::RefPtr<DecorateItemView>> itemViews;
    bool panelShown = false;
    // The categories whose panel has come in before.
    std::set<std::string> panelTypesShown;

    // The item in hand, which is out of the stock meanwhile, and the cell that it came from.
    engine::Sprite* draggedItemNode = nullptr;
    engine::RefPtr<DecorateItemView> draggedItemView;
    // The item that the cake's paint layers are set up for, or 0.
    int paintItemId = 0;
    DragSprite* toolSprite = nullptr;
    engine::Node* clipParticle = nullptr;
    LoopingSound clipSound;
    LoopingSound paintSound;

    DecorateCoach* coach = nullptr;
};
