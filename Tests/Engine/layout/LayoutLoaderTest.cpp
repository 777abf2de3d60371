/*
 * Writes small layouts, loads them and checks the nodes that come out: sizes and places worked out
 * from the parent, prefabs with their parameters, and mistakes that cost a log line but not the
 * rest of the layout. Files that layouts use are written first, because loading looks them up.
 */
#include "Engine/ui/Button.h"
#include "Engine/ui/Text.h"
#include "Tests/Engine/layout/LayoutFiles.h"

using namespace engine;
using LayoutLoading = LayoutFiles;

TEST_F(LayoutLoading, TheLayoutPassFollowsTheParentsSize) {
    show(R"(
node fixed at=30,40
node centred
panel bar size=100%-40,80 at=50%,100%-50
  node corner at=100%-10,10
  node beside mid=(1+2)*10,-25%
)");
    root->setContentSize({1000, 600});
    // Places given in percent depend on the parent, so the pass has to run after the root gets its
    // size.
    LayoutLoader::doLayout(root);

    EXPECT_EQ(node("fixed").getPosition(), Vec2(30, 40));
    EXPECT_EQ(node("centred").getPosition(), Vec2(500, 300));
    // The width is 1000 - 40 and the centre lies at (500, 550), so the box begins at 500 - 480 and
    // 550 - 40.
    EXPECT_EQ(node("bar").getBoundingBox(), Rect(20, 510, 960, 80));
    EXPECT_EQ(node("corner").getPosition(), Vec2(950, 10));
    // Here mid counts from the middle of the bar, (480, 40): 30 to the right, and a quarter of 80
    // down.
    EXPECT_EQ(node("beside").getPosition(), Vec2(510, 20));
    EXPECT_EQ(timeline, nullptr);
}

TEST_F(LayoutLoading, APrefabTakesParametersOverridesAndChildren) {
    folder.write("csb/parts.csb", R"(
let side=70
prefab knob caption=
  button size=$side,$side at=5,5
    text caption text=$caption if=$caption
)");
    show(R"(
use parts
let side=1
knob plain
for i=1..2
  knob knob$i caption="No. $i" mid=$i*100,0 tag=$i hidden
    node extra
)");
    EXPECT_EQ(log.lines().size(), 0u);
    // No caption was passed, so the condition leaves the text out.
    EXPECT_EQ(node("plain").findByName("caption"), nullptr);

    auto* second = root->find<ui::Button>("knob2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, root->findByTag(2));
    // The side is 70 and not 1: the prefab keeps the value of its own file. The mid of the use
    // replaces the prefab's own place, which puts the centre at (200, 0).
    EXPECT_EQ(second->getBoundingBox(), Rect(165, -35, 70, 70));
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->find<ui::Text>("caption")->getString(), "No. 2");
    EXPECT_NE(second->getChildByName("extra"), nullptr);
}

TEST_F(LayoutLoading, AMistakeIsLoggedWithItsPlaceAndSparesTheRest) {
    folder.write("loop.csb", "layout file=loop.csb");
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"spirte", ":2: there is no type"},
        {"node sise=3,3", ":2: node takes no key \"sise\""},
        {"node at=1/0,2", ":2: cannot read at"},
        {"node at=$x,2", ":2: there is no variable $x"},
        {"sprite image=gone.png", ":2: there is no file gone.png"},
        {"anim in\n  nobody scale 0:1", ":3: there is no node"},
        {"anim in\n  good wobble", ":3: \"wobble\" is neither"},
        {"anim in\n  good image 0:gone.png", ":3: cannot use the key"},
        {"prefab p\n  p\np", "there is no type or prefab \"p\""},
        {"for i=1..999999\n  node", ":2: cannot count"},
        {"layout file=loop.csb", "loop.csb holds itself"},
    };
    for (const auto& c : cases) {
        // The log gathers over all cases, so only the increase counts.
        const int before = log.count(c.message);
        show(std::string("node good\n") + c.text);
        EXPECT_EQ(log.count(c.message), before + 1) << c.text;
        EXPECT_NE(root->findByName("good"), nullptr) << c.text;
    }
}

TEST_F(LayoutLoading, AMissingOrGarbledFileGivesNullAndOneLine) {
    folder.write("cut.csb", "text title text=\"Hal");
    for (const char* file : {"gone.csb", "cut.csb"}) {
        EXPECT_EQ(LayoutLoader::createNode(file), nullptr);
        EXPECT_EQ(log.count(file), 1);
    }
}

TEST_F(LayoutLoading, AChangeOfSearchPathsReachesTheFilesThatALayoutUses) {
    folder.write("screen.csb", "use words\nnode $word");
    for (const std::string language : {"en", "zh"}) {
        folder.write(language + "/csb/words.csb", "let word=" + language);
        FileUtils::getInstance()->setSearchPaths({language});
        // The text of screen.csb stays the same, but its $word must come from the words.csb of the
        // current language and not from the one found before.
        EXPECT_NE(LayoutLoader::createNode("screen.csb")->findByName(language), nullptr);
    }
}
