/*
 * Builds the shop's interface and furniture, opens the day and routes the button clicks. init()
 * creates the elements and registers them with RevodeManager. onEnter() starts listening to hearts
 * and days, and onEnterTransitionDidFinish() then starts either the tutorial or the day. When the
 * day's tasks are complete, the scene is locked and the settlement follows; the daily controller's
 * next notification unlocks it. Timers and callbacks lead back into this scene, while the state of
 * the day stays in DailyTaskController.
 */
#include "Classes/Revode/MainRevodeScene.h"

#include <utility>

#include "Classes/Decoration/Album/CakeChooseLayer.h"
#include "Classes/Decoration/Album/UserCakeStorageManager.h"
#include "Classes/Dress/Protagonist.h"
#include "Classes/GameData/CakeDataManager.h"
#include "Classes/GameData/LevelManager.h"
#include "Classes/KivraFramework/CrossPlatformAPI/analytics/BVAnalysis.h"
#include "Classes/KivraFramework/Screen.h"
#include "Classes/NPC/controller/NPCController.h"
#include "Classes/Revode/DailyNoticeLayer.h"
#include "Classes/Revode/DailyTaskController.h"
#include "Classes/Revode/DayNightSwitchLayer.h"
#include "Classes/Revode/Elements/SceneEMCheckstand.h"
#include "Classes/Revode/Elements/SceneEMClawMC.h"
#include "Classes/Revode/Elements/SceneEMDesc.h"
#include "Classes/Revode/Elements/SceneEMFloor.h"
#include "Classes/Revode/Elements/SceneEMShelf.h"
#include "Classes/Revode/Elements/SceneEMStuffs.h"
#include "Classes/Revode/Elements/SceneEMTables.h"
#include "Classes/Revode/Elements/SceneEMTeacake.h"
#include "Classes/Revode/Elements/SceneEMWall.h"
#include "Classes/Revode/FrontOfHouse.h"
#include "Classes/Revode/Furnishing/RevodeManager.h"
#include "Classes/Revode/PopupHelp.h"
#include "Classes/Revode/PopupRevodeDetail.h"
#include "Classes/Rewards/CurrencyUI.h"
#include "Classes/Rewards/DailyBonus/DailyBonusLayer.h"
#include "Classes/Rewards/FreeCoinUILayer.h"
#include "Classes/Rewards/PopupLevelUp.h"
#include "Classes/Rewards/PopupSetting.h"
#include "Classes/Rewards/RatingGuideLayer.h"
#include "Classes/Rewards/Tickets/EmbryoTicketUILayer.h"
#include "Classes/Rewards/Wheel/FortuneWheelUI.h"
#include "Classes/Ways.h"
#include "Engine/storage/Settings.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/LoadingBar.h"
#include "Engine/ui/Text.h"

using namespace engine;

namespace {

// Saved in the settings, so a changed key would make the first-day voice play again.
constexpr const char* kFirstDayInShopKey = "isFirstMainRevode";
constexpr int kCheckstandTag = 15;
constexpr int kLockTag = 1020300;
// Over every button, but not over the popup of a star that the last customer has just brought.
constexpr int kLockZ = kTopZOrder - 1;
constexpr Vec2 kShopkeeperOffset{0, -100};
constexpr float kShopkeeperScale = 0.45f;
constexpr float kCurtainSeconds = 1;

// In seconds: from entering, from earning hearts, and from the day's last payment.
constexpr float kOpeningNoticeDelay = 1.2f;
constexpr float kDailyBonusDelay = 2;
constexpr float kSecondVoiceDelay = 6.5f;
constexpr float kHeartHintDelay = 1.2f;
constexpr float kClosingNoticeDelay = 2.5f;
constexpr float kSettlementDelay = 5;

// Static, so it outlasts each scene and the opening notice comes once per run rather than once per
// visit.
bool s_bFirstEnter = true;

}  // namespace

Scene* MainRevodeScene::scene() { return Scene::createWith(create()); }

MainRevodeScene::~MainRevodeScene() {
    // By now the customers may belong to another scene, in which case they are left alone.
    if (NPCController::getInstance()->getNPCParent() == this) NPCController::getInstance()->releaseNPC();
    RevodeManager::getInstance()->unregisterAllEMView();
}

bool MainRevodeScene::init() {
    if (!initWithCSBFile("csb/ui_dining.csb") || !rootNode) return false;

    CakeDataManager::getInstance()->clearUserRequirement();
    buildUI();
    buildScene();
    return true;
}

void MainRevodeScene::buildUI() {
    for (const char* name :
         {"btn_decoration", "btn_details", "btn_dress", "btn_setting", "btn_help", "btn_daliy", "btn_cakebook"})
        routeClicks(rootNode, name);

    showNewPhotoMark();
    playThen("in", [this] {
        showNewPhotoMark();
        play("standby", true);
    });

    // Both widgets have to be found before showStarLevel(), which uses them without a check.
    m_starLevelBar = view<ui::LoadingBar>("bar");
    m_starLevelText = view<ui::Text>("text_number");
    showStarLevel();
    m_currencyUI = CurrencyUI::showInNode(this);
}

void MainRevodeScene::buildScene() {
    // An element is registered even when it is null. changeEM() can then still save a choice for
    // its kind.
    const auto addExchangeable = [this](EMLayerBase* element, int zOrder, EMRevodeID kind) {
        addChild(element, zOrder);
        RevodeManager::getInstance()->registerEMView(static_cast<int>(kind), element);
        if (element) element->play("in", false);
    };
    m_checkstand = SceneEMCheckstand::create();
    m_shelf = SceneEMShelf::create();

    // The customers walk between the tables and the trolley, at z 58 to 69.
    addExchangeable(SceneEMWall::create(), 1, EMRevodeID::WALL);
    addExchangeable(SceneEMFloor::create(), 5, EMRevodeID::FLOOR);
    addExchangeable(SceneEMStuffs::create(), 10, EMRevodeID::STUFFS);
    addExchangeable(m_checkstand, 15, EMRevodeID::CHECKSTAND);
    // The shelf and the claw machine are added without registration, as they have no variants to
    // exchange.
    addChild(m_shelf, 15);
    addChild(SceneEMClawMC::create(), 20);
    addExchangeable(SceneEMTables::create(), 25, EMRevodeID::TABLES);
    addExchangeable(SceneEMTeacake::create(), 90, EMRevodeID::TEACAKE);
    addExchangeable(SceneEMDesc::create(), 95, EMRevodeID::DESC);

    if (m_checkstand) m_checkstand->setTag(kCheckstandTag);
    // Comes after the checkstand has been created, since the shopkeeper is attached to it.
    showWaitress();
}

// The figure is made on the first call and only shown again on later ones. If it or the checkstand
// is missing, nothing is kept, so the next call tries afresh.
void MainRevodeScene::showWaitress() {
    if (!m_waitress) {
        Protagonist* figure = Protagonist::create();
        if (!figure || !m_checkstand) return;
        figure->setPosition(kShopkeeperOffset);
        figure->setScale(kShopkeeperScale);
        figure->setName(SceneEMCheckstand::kShopkeeperName);
        figure->setTouchEnable(true);
        m_checkstand->findByName(SceneEMCheckstand::kShopkeeperPlace)->addChild(figure);
        m_waitress = figure;
    }
    m_waitress->setVisible(true);
}

void MainRevodeScene::hideWaitress() {
    if (m_waitress) m_waitress->setVisible(false);
}

void MainRevodeScene::showNewPhotoMark() {
    view("new_icon")->setVisible(UserCakeStorageManager::getInstance()->existNewCakePhoto());
}

void MainRevodeScene::showStarLevel() {
    updateStarLevelProgress();
    m_starLevelText->setString(std::to_string(LevelManager::getInstance()->getStarLevel()));
}

// What is attached here is detached in onExit(), so the scene hears of hearts and days only while
// it is entered.
void MainRevodeScene::onEnter() {
    StudioLayer::onEnter();
    LevelManager::getInstance()->attach(this);
    DailyTaskController::getInstance()->attach(this);
    m_ticketUI = EmbryoTicketUILayer::showInNode(this);
}

void MainRevodeScene::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();

    // On a tutorial day no customers are created, the day is not started and no completion
    // callback is set from here.
    if (DailyTaskController::getInstance()->isTutorialDay()) {
        startTutorial();
    } else {
        openForTheDay();
    }
    if (std::exchange(s_bFirstEnter, false)) scheduleOnce([this] { showFirstNotice(); }, kOpeningNoticeDelay, "NOTICE");

    RatingGuideLayer::showInNode(this, 0);
    playShopMusic();
    FreeCoinUILayer::showInNode(this, "MainRevodeScene");
    // The wheel exists only from this point on, which is why setOpenForBusiness() checks it for
    // null.
    m_fortuneWheelUI = FortuneWheelUI::create();
    addToUILayer(m_fortuneWheelUI);
}

// Picks the day up where it was left. A settled day gives way to the next, a day that is over but
// not settled goes through its closing again, and any other day is started.
void MainRevodeScene::openForTheDay() {
    // A missing key reads as true, so the voice plays on the first opening and is then switched
    // off for good.
    if (Settings::getInstance()->getBool(kFirstDayInShopKey, true)) {
        Settings::getInstance()->setBool(kFirstDayInShopKey, false);
        playSound("sounds/guide/guide8.mp3");
    }

    NPCController::getInstance()->createNPC(this);
    DailyTaskController* day = DailyTaskController::getInstance();
    if (day->isDaySettled()) {
        DayNightSwitchLayer::beginNextDay();
    } else if (day->isDayOver()) {
        onDailyTasksComplete();
    } else {
        day->start();
    }
    // Undoes the pause that onExit() leaves behind when the player goes to another scene.
    day->resume();
    // The controller outlives this scene, so the callback is guarded.
    day->setDailyTaskCompleteCallBack(guarded(this, [this] { onDailyTasksComplete(); }));

    scheduleOnce([] { DailyBonusLayer::show(BONUS_SHOW_TYPE::DAY_START); }, kDailyBonusDelay, "NOTICE_DA");
}

void MainRevodeScene::startTutorial() {
    playSound("sounds/guide/guide1.mp3");
    scheduleOnce([] { playSound("sounds/guide/guide2.mp3"); }, kSecondVoiceDelay, "sound2");
}

// The shelf is pointed at from the notice's callback, and only if there is a cake to research.
void MainRevodeScene::showFirstNotice() {
    const auto pointAtShelf = [this] {
        if (CakeDataManager::getInstance()->haveAvailableResearchCake()) m_shelf->showGuideAnimation();
    };
    DailyNoticeLayer::show(DNType::DAY_START, guarded(this, pointAtShelf));
}

void MainRevodeScene::onExit() {
    LevelManager::getInstance()->detach(this);
    DailyTaskController::getInstance()->detach(this);
    DailyTaskController::getInstance()->pause();
    StudioLayer::onExit();
}

bool MainRevodeScene::onBackKeyDown() {
    askToQuit();
    return true;
}

// Whatever does not carry the daily controller's tag is taken for a change of level, and its data
// is cast without a check. Attaching this scene to a third subject therefore needs a branch of its
// own.
void MainRevodeScene::update(ZRObservable* subject, void* data) {
    if (subject->getTag() == DailyTaskController::kSubjectTag) {
        unlockScene();
        checkNewCakeUnlock();
    } else {
        onHeartsAdded(*static_cast<const LevelChangeData*>(data));
    }
}

// The bar and the number change at once, while the hint waits 1.2 seconds. A newStarLevel of 0
// means that no star was gained, so there is no popup.
void MainRevodeScene::onHeartsAdded(const LevelChangeData& change) {
    scheduleOnce([this, hearts = change.heartsAdded] { showHeartAddedHint(hearts); }, kHeartHintDelay, "key_hint");
    showStarLevel();
    if (change.newStarLevel != 0) PopupLevelUp::showInParent(this);
}

// The lock comes first, so the player cannot use the shop's buttons while the timers run. The
// notice follows after 2.5 seconds and the settlement after 5, which leaves 2.5 seconds between
// them.
void MainRevodeScene::onDailyTasksComplete() {
    lockScene();
    scheduleOnce([] { DailyNoticeLayer::show(DNType::DAY_END); }, kClosingNoticeDelay, "NEXT_NOTICE");
    scheduleOnce([this] { DayNightSwitchLayer::showSettlement(this); }, kSettlementDelay, "NEXT_DAY");
}

// An empty layout as large as the screen takes the touches meant for whatever lies below it.
// unlockScene() finds it again by its tag.
void MainRevodeScene::lockScene() {
    auto* lock = ui::Layout::create();
    lock->setContentSize(kivraFramework::SCREEN_SIZE);
    lock->setTouchEnabled(true);
    addChild(lock, kLockZ, kLockTag);
}

void MainRevodeScene::unlockScene() { removeChildByTag(kLockTag); }

void MainRevodeScene::routeClicks(Node* root, const std::string& widgetName) {
    root->find<ui::Widget>(widgetName)->addClickEventListener([this](Ref* sender) { onButtonClick(sender); });
}

// Clicks are told apart by the widget's name in the CSB file, so a widget renamed there must be
// renamed here too. Names not listed do nothing. "btn_close" belongs to the furnishing layout,
// whose clicks are routed here by buidFurnishUI().
void MainRevodeScene::onButtonClick(Ref* sender) {
    const std::string& name = static_cast<Node*>(sender)->getName();
    if (name == "btn_decoration") {
        playButtonSound();
        showFurnishUI();
    } else if (name == "btn_close") {
        playButtonSound();
        hideFurnishUI();
    } else if (name == "entrance") {
        // Opens the same layer as "btn_cakebook", but only this way in is reported to analytics.
        CakeChooseLayer::show(this);
        BVAnalysis::getInstance()->sendEvent("cabinet_click", "");
    } else if (name == "btn_dress") {
        ways::toDressUp(ways::curtain(kCurtainSeconds));
    } else if (name == "btn_details") {
        PopupRevodeDetail::show();
    } else if (name == "btn_setting") {
        PopupSetting::showInNode(this, {});
    } else if (name == "btn_daliy") {
        DailyBonusLayer::show(BONUS_SHOW_TYPE::BUTTON);
    } else if (name == "btn_cakebook") {
        CakeChooseLayer::show(this);
    } else if (name == "btn_help") {
        PopupHelp::show();
    }
}
