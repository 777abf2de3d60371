/*
 * Runs tutorial scripts, written by the tests as CSV tables, against a small stage of two buttons
 * and a plate. Starting a script puts an overlay over the scene, which points a hand or an arrow
 * at a named node, shows text and lets touches through only where the step allows. A step ends by
 * a tap, by time or by a report from the game with its number, counted from 1. The tests watch
 * what the buttons receive, where the overlay points, and when the script ends and is remembered
 * as seen.
 */
#include <gtest/gtest.h>

#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/Rewards/Guidance/GuidanceController.h"
#include "Classes/Rewards/Guidance/GuidanceLayer.h"
#include "Engine/storage/FileUtils.h"
#include "Engine/ui/Button.h"
#include "Tests/Support/Game.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;

namespace {

constexpr int kText = 10700009;
constexpr int kOtherText = 10700010;
// Tags by which the hand and the arrow are found among the overlay's children.
constexpr int kTargetHand = 12335;
constexpr int kArrow = 12338;

class Guidance : public testing::Test {
protected:
    Guidance() {
        setStage();
        controller->setOnGuidanceEnded([this] { ++endings; });
    }

    // Two buttons in a group, and a plain node.
    void setStage() {
        // Also serves to change the scene under a running script: the new nodes bear the old
        // names, by which the script finds its targets.
        game.open(Scene::create());
        Node* group = Node::create();
        game.scene()->addChild(group, 0, "group");
        for (const auto& [name, place] : {std::pair{"left", Vec2(300, 400)}, {"right", Vec2(800, 500)}}) {
            auto* button = ui::Button::create("ui_public/public/button/round_mint.png");
            button->setPosition(place);
            button->addClickEventListener([this, name = std::string(name)](Ref*) { clicks += name + " "; });
            group->addChild(button, 0, name);
        }
        Node* plate = Node::create();
        plate->setContentSize({100, 100});
        plate->setPosition(500, 250);
        game.scene()->addChild(plate, 0, "plate");
    }

    // Each row is: event, target, end, spotlight, delay, text, place, animate, manual.
    bool start(const std::vector<std::string>& rows, const std::string& name = "script.csv") {
        std::string table =
            "steps,guidance_event,target_node_name,end_node_name,need_move_stencil,delay_time,desc_id,desc_layout,"
            "show_ani,manual\r\n";
        for (const std::string& row : rows) table += "0," + row + "\r\n";
        // The file name matters, because a script that has run to its end is remembered by its
        // path and will not start again. Tests that start several in a row give each its own name.
        script = folder.write(name, table);
        const bool started = controller->startGuidance(script);
        game.frames(2);
        return started;
    }

    // For "left" this gives click,left,,1,0,0,,0,0: spotlight on, no delay, no text, no place, no
    // animation, not manual.
    static std::string click(const std::string& target) { return "click," + target + ",,1,0,0,,0,0"; }
    static std::string say(int text, const std::string& place, const std::string& delay = "1") {
        // The place holds a comma, as in "C,T", and needs the quotes to stay one cell.
        return ",,,0," + delay + "," + std::to_string(text) + ",\"" + place + "\",1,0";
    }

    static GuidanceLayer* overlay() { return drive::find<GuidanceLayer>(); }
    static bool pointsAt(const std::string& name) {
        const Node* hand = overlay()->getChildByTag(kTargetHand);
        return hand && hand->getPosition() == drive::middleOf(drive::find(name));
    }
    bool isSeen() const { return game.setting("key_init_guidance_" + script) == "true"; }

    void tap(const std::string& name) {
        game.tap(name);
        game.frames(2);
    }

    // Declared before the game, so the folder with the scripts is removed only after the game is
    // gone.
    TempFolder folder;
    Game game;
    GuidanceController* controller = GuidanceController::getInstance();
    std::string script;
    std::string clicks;
    int endings = 0;
};

}  // namespace

TEST_F(Guidance, AScriptOfTextTapAndDragStepsRunsToItsEndByTouch) {
    // The game's part in the drag step: a drop on the plate completes it.
    auto* dragged = drive::find("left");
    // The button would otherwise keep the touch to itself and the listener of the scene would
    // never see the drag.
    static_cast<ui::Button*>(dragged)->setSwallowTouches(false);
    auto* drag = TouchListener::create();
    drag->onTouchBegan = [=](Touch* touch) { return dragged->containsWorldPoint(touch->getLocation()); };
    drag->onTouchEnded = [this](Touch* touch) {
        if (drive::find("plate")->containsWorldPoint(touch->getLocation())) controller->setStepCompleted(3);
    };
    game.scene()->addTouchListener(drag);

    ASSERT_TRUE(start({say(kText, "C,T", "0"), "click,group/right,,1,5,0,,0,0", "move,group/left,plate,1,0.5,0,,0,0",
                       say(kOtherText, "R,C", "4")}));
    game.seconds(0.5f);
    const std::string typed = game.text("Text_1");
    // The text is typed out bit by bit: after half a second only a beginning of it may stand
    // there. The tap that follows must not cut it short.
    EXPECT_TRUE(typed.size() > 5 && typed.size() < 15 && localized(kText).starts_with(typed)) << typed;
    tap("right");
    game.seconds(4);
    EXPECT_EQ(game.text("Text_1"), localized(kText));

    // With this second 5.5 have passed, more than the 5 of delay in the second row, so the text
    // has given way to the hand.
    game.seconds(1);
    EXPECT_TRUE(pointsAt("right"));
    EXPECT_FALSE(drive::find("Text_1") || drive::find("changan"));
    tap("left");
    EXPECT_EQ(clicks, "");
    tap("right");
    tap("right");
    // The drag step is still in its delay of half a second, so a report for it comes too early and
    // must not skip it.
    controller->setStepCompleted(3);
    EXPECT_EQ(clicks, "right ");

    game.seconds(0.5f);
    EXPECT_TRUE(pointsAt("left"));
    // Neither a mere tap nor a report for a step already done completes the drag.
    tap("left");
    controller->setStepCompleted(2);
    EXPECT_TRUE(pointsAt("left"));
    game.drag(drive::middleOf(dragged), drive::middleOf(drive::find("plate")));
    EXPECT_FALSE(overlay()->getChildByTag(kArrow) || overlay()->getChildByTag(kTargetHand));

    game.wait("Text_1");
    // The script counts as seen only when its last text has run out, not when that text appears.
    EXPECT_FALSE(isSeen());
    game.waitGone("GuidanceLayer");
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(controller->startGuidance(script));
    EXPECT_TRUE(FileUtils::getInstance()->getMissingFiles().empty());
}

TEST_F(Guidance, TheLastTapReachesTheGameAndMayStartAnotherScript) {
    // Two columns are enough: cells are found by the names in the header, and those left out take
    // defaults.
    const std::string next = folder.write("next.csv", "guidance_event,target_node_name\r\nclick,plate\r\n");
    controller->setOnGuidanceEnded([&] {
        controller->setOnGuidanceEnded({});
        EXPECT_TRUE(controller->startGuidance(next));
    });
    start({click("left")});
    // The weak reference turns null when the first overlay is destroyed, which tells it apart from
    // the one of the next script.
    const WeakRef<Node> first = overlay();
    tap("left");
    EXPECT_EQ(clicks, "left ");
    EXPECT_FALSE(first);
    EXPECT_TRUE(pointsAt("plate"));
    tap("plate");
    EXPECT_FALSE(overlay());
}

TEST_F(Guidance, ATapMustPressItsButtonExceptAtTheLenientSteps) {
    start(std::vector(20, click("left")));
    for (int index = 0; index < 20; ++index) {
        // The script is marked as seen from index 11 on, long before its twentieth step ends.
        EXPECT_EQ(isSeen(), index > 10) << index;
        const WeakRef<Node> hand = overlay()->getChildByTag(kTargetHand);
        // The press begins on empty ground and is let go over the button. This completes only the
        // steps with index 11 to 15; a changed step is recognised by its old hand being destroyed,
        // and the others still need a real tap.
        game.drag({50, 50}, drive::middleOf(drive::find("left")));
        game.frames(2);
        EXPECT_EQ(!hand, index >= 11 && index <= 15) << index;
        if (hand) tap("left");
    }
    EXPECT_EQ(endings, 1);
}

TEST_F(Guidance, OnlyTheGameCompletesManualAndLongPressSteps) {
    // The first step is manual and the second a long press. The taps reach the buttons in both,
    // but the hand stays until the game reports the step.
    start({"click,left,,0,0,0,,0,1", "long_click,right,,0,0,0,,0,0"});
    tap("left");
    EXPECT_TRUE(pointsAt("left"));
    controller->setStepCompleted(1);
    game.frames(2);
    tap("right");
    EXPECT_TRUE(pointsAt("right") && drive::find("changan"));
    controller->setStepCompleted(2);
    EXPECT_EQ(clicks, "left right ");
    EXPECT_EQ(endings, 1);
}

TEST_F(Guidance, TheArrowRunsFromTheTargetToTheEndInEveryDirection) {
    const Vec2 from = drive::middleOf(drive::find("left"));
    for (const Vec2 way : {Vec2(250, 100), Vec2(-250, 100), Vec2(0, 220), Vec2(0, -300)}) {
        drive::find("right")->setPosition(from + way);
        // The count of endings makes a new file name for each direction, 0.csv to 3.csv, as the
        // step is completed at the bottom of the loop.
        start({"move,left,right,1,0,0,,0,0"}, std::to_string(endings) + ".csv");
        const Node* arrow = overlay()->getChildByTag(kArrow);
        float nearest = 1000, farthest = 0;
        for (int frame = 0; frame < 90; ++frame, game.frames()) {
            const Size size = arrow->getContentSize();
            // The tip of the arrow is the middle of its right edge, measured in world coordinates
            // so that its rotation is included.
            const float left = arrow->convertToWorldSpace({size.width, size.height / 2}).distance(from + way);
            nearest = std::min(nearest, left);
            // The first half of the frames is left out, so a large distance there proves that the
            // arrow went back and started again. For the way of 300 the tip should then be about
            // 300 - 114 = 186 from the end.
            if (frame > 45) farthest = std::max(farthest, left);
        }
        EXPECT_LT(nearest, 1);
        EXPECT_NEAR(farthest, way.length() - 114, 11) << "it starts again from its tail";
        controller->setStepCompleted(1);
    }
}

TEST_F(Guidance, ThePanelStandsWhereTheScriptSays) {
    const Size room = game.getScreenSize() - Size(660, 184);
    // L, C and R choose the left edge, T, C and B the height: R uses the full room, C half of it,
    // and L, T and B fixed margins. A cell without both letters falls back to (20, 0).
    const std::pair<std::string, Vec2> cases[] = {{"C,B", {room.width / 2, 80}},
                                                  {"R,C", {room.width, room.height / 2}},
                                                  {"L,T", {20, room.height - 80}},
                                                  {"C", {20, 0}},
                                                  {"", {20, 0}}};
    std::vector<std::string> rows;
    for (const auto& [cell, place] : cases) rows.push_back(say(kText, cell));
    start(rows);
    // Each text follows the last after one second, so the offset of 0.7 puts every look well
    // inside the second of its own row.
    game.seconds(0.7f);
    for (const auto& [cell, place] : cases) {
        game.seconds(1);
        EXPECT_LT(drive::find("hint_bg_1")->getWorldBoundingBox().origin.distance(place), 0.1f) << cell;
    }
}

TEST_F(Guidance, GoesOnInAnotherScene) {
    for (const bool paused : {true, false}) {
        start({say(kText, "", "0"), click("left"), "click,right,,1,1," + std::to_string(kText) + ",,1,0"},
              std::to_string(endings) + ".csv");
        game.frames(2);
        tap("left");
        if (paused) controller->pauseGuidance();
        // The scene changes while the last step waits out its delay. Even unpaused, the script
        // must stay away in the new scene until it is resumed, however long that takes.
        setStage();
        game.seconds(3);
        EXPECT_FALSE(overlay());

        controller->resumeGuidance();
        game.seconds(2);
        EXPECT_TRUE(pointsAt("right"));
        // Full size shows that the opening animation of the panel has run to its end after the
        // resume.
        EXPECT_EQ(drive::find("hint_bg_1")->getScale(), 1);
        tap("right");
    }
    EXPECT_EQ(endings, 2);
}

TEST_F(Guidance, ABrokenScriptOrAVanishedTargetDoesNoHarm) {
    EXPECT_FALSE(controller->startGuidance("config/no_such_script.csv"));
    EXPECT_FALSE(start({}));

    ASSERT_TRUE(start({"move,left,nowhere/deeper,1,0,0,,0,0", click("nowhere/left")}));
    const Vec2 place = drive::middleOf(drive::find("left"));
    drive::find("left")->removeFromParent();
    game.frames();
    // The node is gone and cannot be looked up by name, so the tap goes to the place where it
    // stood.
    game.tap(place);
    controller->setStepCompleted(1);
    game.frames(2);
    tap("right");
    EXPECT_EQ(clicks, "");
    // A step whose target does not exist keeps the overlay up, and it still holds back taps on
    // other buttons.
    EXPECT_TRUE(overlay());
}
