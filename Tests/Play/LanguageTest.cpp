/*
 * Walks through the shop's screens in one language after another and sorts the visible texts by
 * script. A text may belong to neither language, such as a plain number, but none may belong to
 * the wrong one, and a screen must have at least one in the right one.
 */
#include <gmock/gmock.h>

#include "Classes/Dress/DressScene.h"
#include "Engine/storage/FileUtils.h"
#include "Tests/Support/Shop.h"

using namespace engine;

namespace {

bool isChinese(const std::string& text) {
    // The first byte of nearly every Chinese character in UTF-8.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xE4 && byte <= 0xE9; });
}

// Three letters in a row are asked for, so a short mark such as "x2" does not pass as English.
bool isEnglish(const std::string& text) { return testing::Value(text, testing::ContainsRegex("[A-Za-z]{3}")); }

void expectLanguage(Game& game, const std::string& screen, const std::string& language) {
    game.wait(screen);
    game.seconds(1.5f);
    // Not all screens have a customer's nameplate; without one the name stays empty.
    const Node* nameplate = drive::find("text_title_0_1");
    const std::string customer = nameplate ? drive::textOf(nameplate) : "";
    int own = 0;
    for (const Node* node : drive::visibleNodes(drive::find(screen))) {
        const std::string text = drive::textOf(node);
        // The names of the languages, and of the customers, are the same in both.
        if (text == "English" || text == "中文" || text == customer) continue;
        own += language == "zh" ? isChinese(text) : isEnglish(text);
        EXPECT_FALSE(language == "zh" ? isEnglish(text) : isChinese(text)) << screen << " says " << text;
    }
    EXPECT_GT(own, 0) << screen << " has no words in " << language;
}

// Screens whose words come from layouts, from the table of texts, from records and from the customers' table.
void tour(Shop& game, const std::string& language) {
    for (const auto& [button, screen] : {std::pair{"btn_setting", "PopupSetting"},
                                         {"btn_daliy", "DailyBonusLayer"},
                                         {"btn_raffle", "FortuneWheel"},
                                         {"btn_details", "PopupRevodeDetail"},
                                         {"NPCBase/Button", "PopupConfirmTask"}}) {
        // Enters the shop afresh each time, as the popup of the round before is still open.
        game.enter();
        game.seconds(4);
        game.tapWhenStill(button);
        expectLanguage(game, screen, language);
    }
    // Relies on PopupConfirmTask being last in the list above: this button belongs to it and leads
    // on to the choice of cake.
    game.tap("btn_right");
    expectLanguage(game, "EmbryoChooseLayer", language);
    game.open(DressScene::scene());
    expectLanguage(game, "DressScene", language);
}

}  // namespace

TEST(Language, AllThatIsBuiltAfterASwitchSpeaksItAndFindsItsFiles) {
    Shop game({.others = {{"isFirstMainRevode", "false"}}});
    tour(game, "en");
    // Goes to Chinese and back to English, so the second switch also has to undo what the first
    // one left behind.
    for (const auto& [box, language] : {std::pair{"Chinese", "zh"}, {"english", "en"}}) {
        game.enter();
        game.tap("btn_setting");
        game.tapWhenStill(box);
        game.waitGone("PopupSetting");
        EXPECT_EQ(game.setting("languageCode"), language);
        tour(game, language);
    }
    EXPECT_THAT(FileUtils::getInstance()->getMissingFiles(), testing::IsEmpty());
}
