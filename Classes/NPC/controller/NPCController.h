#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/KivraFramework/SingleTon.h"
#include "Classes/NPC/NPCData.h"

class NPCBase;
class ShopFloor;

// Turns orders into customers: at most four, no two of one kind or on one seat. It keeps their records while the
// player is elsewhere, and puts them back into each new shop scene. It also knows what they say.
class NPCController : public SingleTon<NPCController> {
public:
    // True if a customer was let in with the order.
    bool confirmTask(TaskData* task);

    // Those who wait take their seats in the new shop, and the one who has been served pays.
    void createNPC(ShopFloor* scene);
    void releaseNPC() { npcParent = nullptr; }
    const ShopFloor* getNPCParent() const { return npcParent; }

    void hideNPC() { setCustomersVisible(false); }
    void showNPC() { setCustomersVisible(true); }

    // It is told the kind of each customer who has paid.
    void setNPCOutFunc(const std::function<void(int)>& callback) { npcOutFunc = callback; }

    // `key` is the cake that they order, or their satisfaction with the one they got.
    std::string getNPCConversation(int npcId, int key);

private:
    friend class SingleTon<NPCController>;
    NPCController() { loadConversationConfig(); }

    void loadConversationConfig();

    engine::RefPtr<NPCData> randomDNPCDataWithTask(TaskData* task);
    int getNpcIdRandom();
    engine::Vec2 getNPCPositonRandom();
    void resumeSeeds(const NPCData* customer);

    bool prepareNPC(NPCData* customer);
    NPCBase* addToShop(NPCData* customer);
    void taskUpdate();
    void setCustomersVisible(bool visible);

    ShopFloor* npcParent = nullptr;
    std::function<void(int)> npcOutFunc;
    // Those who wait, in order of arrival.
    std::vector<engine::RefPtr<NPCData>> npcDatas;
    // The last to go to the counter. Should the shop close on them before they have paid, they pay in the next.
    engine::RefPtr<NPCData> atCounter;
    // The kinds and the seats that are free.
    std::vector<int> npcIdSeeds{0, 1, 2, 3, 4, 5};
    std::vector<int> positionSeeds{0, 1, 2, 3};

    std::map<std::string, std::string> conversations;
    std::string conversationLanguage;
};
