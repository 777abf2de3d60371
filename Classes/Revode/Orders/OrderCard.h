#pragma once

#include <string>

#include "Classes/KivraFramework/PopupBase.h"
#include "Classes/NPC/NPCData.h"

namespace engine::ui {
class Text;
}

// The card on which a customer speaks to the player, both to order and to judge: their portrait, their words, and a row
// of pictures with the cake first and then each extra.
class OrderCard : public PopupBase {
protected:
    // All the cards of one kind share their typing position.
    explicit OrderCard(std::size_t& typingPosition) : typingPosition(typingPosition) {}
    bool initWithCustomer(NPCData* customer);

    // Types what the customer has to say about a cake or a satisfaction grade.
    void say(int topic);

    std::size_t countEntries() const { return 1 + npcData->getTask()->getExtras().size(); }
    // Puts an entry's picture at its place in the row. Null if the row has no such place.
    engine::Node* addIcon(std::size_t entry, float scale);

    engine::RefPtr<NPCData> npcData;

private:
    void showFigure();
    void typeTextAnimation(engine::ui::Text* label, const std::string& text);
    void centreRow();
    engine::Node* findAnchor(std::size_t entry) const;

    std::size_t& typingPosition;
};
