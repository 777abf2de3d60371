/*
 * Builds a prize panel for either coins or goods from one layout that holds both. Each factory
 * names the kind it does not need, initWithout() hides that one and starts the entrance, and the
 * factory then fills in the other.
 */
#include "Classes/Rewards/PrizePanel.h"

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Engine/render/Sprite.h"
#include "Engine/ui/TextAtlas.h"

using namespace engine;

namespace {

// The layout has a place for each kind of prize.
constexpr const char* kCoins = "coin_icon";
constexpr const char* kGoods = "icon_embryo";

}  // namespace

PrizePanel* PrizePanel::createForCoins(int amount) {
    auto* panel = makeWith<PrizePanel>([](PrizePanel& made) { return made.initWithout(kGoods); });
    // An amount of 50 gives "/50". The slash is the character just before 0 in ASCII, so a digit
    // atlas that starts with it can draw it.
    if (panel) panel->view(kCoins)->find<ui::TextAtlas>("number")->setString("/" + std::to_string(amount));
    return panel;
}

PrizePanel* PrizePanel::createForGoods(const std::string& icon, int count) {
    auto* panel = makeWith<PrizePanel>([](PrizePanel& made) { return made.initWithout(kCoins); });
    // Loading failed, so there are no views to fill.
    if (!panel) return nullptr;
    panel->view(kGoods)->find<Sprite>("icon")->setTexture(icon);
    panel->view(kGoods)->find<ui::TextAtlas>("price")->setString("/" + std::to_string(count));
    return panel;
}

bool PrizePanel::initWithout(const std::string& unusedPrize) {
    if (!initWithCSBFile("csb/get.csb") || !rootNode) return false;

    // Hidden for both kinds of prize.
    view("Panel_btn_getfree")->setVisible(false);
    view(unusedPrize)->setVisible(false);
    play("in");
    playSound("sounds/ui/title_button.mp3");
    return true;
}

void PrizePanel::close(std::function<void()> then) { playOutAndRemove(std::move(then)); }
