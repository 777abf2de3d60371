// The shop, the hub of a day: its furniture, the shopkeeper, the customers and the buttons that lead everywhere else.
// It is built anew for each visit; what lasts is kept by the day's, the customers' and the furniture's controllers.
// The furnishing mode is in MainRevodeSceneFurnishing.cpp; coins, hearts and new cakes in MainRevodeSceneFeedback.cpp.
#pragma once

#include <vector>

#include "Classes/KivraFramework/StudioLayer.h"
#include "Classes/KivraFramework/ZRObserver.h"
#include "Classes/NPC/ShopFloor.h"
#include "Engine/scene/Scene.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

class CurrencyUI;
class EMConfig;
class EMSelectLayer;
class SceneEMCheckstand;
class SceneEMShelf;
struct LevelChangeData;

class MainRevodeScene : public StudioLayer, public ZRObserver, public ShopFloor {
public:
    // The scene is empty if the shop cannot be built.
    static engine::Scene* scene();
    static MainRevodeScene* create() { return engine::make<MainRevodeScene>(); }
    ~MainRevodeScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;

    // Hears of earned hearts and of each new day.
    using StudioLayer::update;
    void update(ZRObservable* subject, void* data) override;

    // Closes the shop. It stays locked until the next day begins.
    void onDailyTasksComplete();
    void lockScene();
    void unlockScene();

    void showWaitress();
    void hideWaitress();

    engine::Node* getFloor() override { return this; }
    void showCoinAnimation(long gold) override;
    void showHeartAddedHint(long hearts);
    void updateStarLevelProgress();
    // Grants and presents, one after another, each cake whose day has come.
    void checkNewCakeUnlock();

    // While the shop is being furnished, it has neither shopkeeper nor customers and the day stands still.
    void showFurnishUI();
    void hideFurnishUI();

private:
    void buildUI();
    void buildScene();
    void openForTheDay();
    void startTutorial();
    void showFirstNotice();
    void showNewPhotoMark();
    void showStarLevel();
    void onHeartsAdded(const LevelChangeData& change);
    void onNewCakeBtnClicked(engine::Ref* sender, TouchEventType type);

    using StudioLayer::onButtonClick;
    void onButtonClick(engine::Ref* sender);
    void routeClicks(engine::Node* root, const std::string& widgetName);

    bool buidFurnishUI();
    void setOpenForBusiness(bool open);
    void unselectKinds(const engine::Ref* except = nullptr);
    void onFurnishBtnClicked(engine::Ref* sender, CheckBoxEventType type);
    void showHintMsgPopup();

    // Whether the furnishing hint is still to be shown in this run.
    static inline bool m_bSession = true;

    engine::RefPtr<engine::Node> m_waitress;
    SceneEMCheckstand* m_checkstand = nullptr;
    SceneEMShelf* m_shelf = nullptr;
    CurrencyUI* m_currencyUI = nullptr;
    engine::ui::Text* m_starLevelText = nullptr;
    engine::ui::LoadingBar* m_starLevelBar = nullptr;
    engine::Node* m_fortuneWheelUI = nullptr;
    engine::Node* m_ticketUI = nullptr;

    engine::Node* m_newCakeNode = nullptr;
    engine::ActionTimeline* m_newCakeTimeline = nullptr;

    engine::Node* m_furnishNode = nullptr;
    engine::ActionTimeline* m_furnishTimeline = nullptr;
    EMSelectLayer* m_emSelectLayer = nullptr;
    bool m_isFurnishing = false;
    std::vector<EMConfig*> m_emConfigs;
};
