/*
 * Keeps the customers' records apart from the nodes that show them, so that shop scenes can come
 * and go. confirmTask draws a free kind and seat for an order, and prepareNPC walks the customer
 * in if a shop is open. createNPC takes on a new shop, has taskUpdate move a served customer to
 * the counter and builds the nodes anew. A draw takes entries out of the two seed pools, and
 * resumeSeeds puts them back when the customer leaves their seat.
 */
#include "Classes/NPC/controller/NPCController.h"

#include <algorithm>
#include <array>

#include "Classes/KivraFramework/BVAudioUtil.h"
#include "Classes/KivraFramework/ConfigTable.h"
#include "Classes/KivraFramework/Localization.h"
#include "Classes/KivraFramework/Screen.h"
#include "Classes/NPC/NPCBase.h"
#include "Classes/NPC/ShopFloor.h"
#include "Engine/core/Log.h"
#include "Engine/core/Random.h"

using namespace engine;

namespace {

constexpr struct {
    const char* name;
    const char* displayName;
} kKinds[] = {{"boy", "小马尔斯"},  {"girl", "莉莉安"},      {"man", "李先生"},
              {"lady", "米娅小姐"}, {"old_man", "教授爷爷"}, {"old_lady", "刘奶奶"}};

// From the middle of the screen.
constexpr std::array<Vec2, 4> kSeats{{{-234, -181}, {-5, -222}, {200, -213}, {-83.5f, -73}}};
constexpr Vec2 kCounter{175, -45};

constexpr int kFirstTag = 12210;
constexpr int kEntryZ = 30;

Vec2 inShop(Vec2 offset) { return kivraFramework::SCREEN_SIZE.middle() + offset; }

std::string currentLanguage() { return kivraFramework::Localization::getInstance()->getLanguageCode(); }

// Draws one of the first `choices` entries, and fills its place with the last.
int takeFrom(std::vector<int>& pool, std::size_t choices) {
    // With the pool {0, 1, 2, 3} and index 1 drawn, 1 is returned and the pool becomes {0, 3, 2}.
    // `choices` must be at least 1.
    const int taken = std::exchange(pool[Random::between(0, static_cast<int>(choices) - 1)], pool.back());
    pool.pop_back();
    return taken;
}

}  // namespace

void NPCController::loadConversationConfig() {
    conversationLanguage = currentLanguage();
    conversations.clear();
    forEachTableRow("config/conversation_config.csv", [this](kivraFramework::CSVParse* parser, int row) {
        conversations.emplace(parser->getDatas(row, "dialogue_id"), parser->getDatas(row, "dialogue"));
    });
}

std::string NPCController::getNPCConversation(int npcId, int key) {
    // Kind 2 with key 5 looks up "2_5", in a table that is read again once the language has
    // changed.
    if (conversationLanguage != currentLanguage()) loadConversationConfig();
    const auto line = conversations.find(fmt::format("{}_{}", npcId, key));
    return line == conversations.end() ? "UNKOWN" : line->second;
}

// The limit also keeps the pools from running dry: with three waiting, three of the six kinds are
// left. The answer is true even with no shop open, as the customer then gets a node in createNPC.
bool NPCController::confirmTask(TaskData* task) {
    if (task->getTaskType() != TaskData::kCustomerOrder || npcDatas.size() >= kSeats.size()) return false;
    prepareNPC(randomDNPCDataWithTask(task));
    return true;
}

RefPtr<NPCData> NPCController::randomDNPCDataWithTask(TaskData* task) {
    const int kind = getNpcIdRandom();
    return makeRef<NPCData>(kind, kKinds[kind].name, kKinds[kind].displayName, task, getNPCPositonRandom());
}

// The pool ends with whoever has just paid, who must not walk straight back in.
int NPCController::getNpcIdRandom() { return takeFrom(npcIdSeeds, npcIdSeeds.size() - 1); }

Vec2 NPCController::getNPCPositonRandom() { return inShop(kSeats[takeFrom(positionSeeds, positionSeeds.size())]); }

void NPCController::resumeSeeds(const NPCData* customer) {
    npcIdSeeds.push_back(customer->getId());
    // The record holds a position, not a seat number, so each offset goes through inShop again, as
    // it did at the draw, to find the number.
    const auto seat = std::ranges::find(kSeats, customer->getTargetPosition(), inShop);
    if (seat != kSeats.end()) positionSeeds.push_back(static_cast<int>(seat - kSeats.begin()));
}

bool NPCController::prepareNPC(NPCData* customer) {
    playSound("sounds/ui/ring.mp3");
    npcDatas.emplace_back(customer);
    if (!npcParent) return false;
    addToShop(customer)->walkTo(customer->getTargetPosition());
    return true;
}

NPCBase* NPCController::addToShop(NPCData* customer) {
    NPCBase* node = NPCBase::create(customer);
    npcParent->getFloor()->addChild(node, kEntryZ, kFirstTag + customer->getId());
    return node;
}

// Once a shop is set, further calls do nothing until releaseNPC() clears it.
void NPCController::createNPC(ShopFloor* scene) {
    if (npcParent) {
        logInfo("[NPCController::createNPC] warning : npc parent is not null (already existed),  do notiong!!!");
        return;
    }
    npcParent = scene;
    // Comes before the loop, so that whoever goes to the counter is not seated as well.
    taskUpdate();

    for (NPCData* customer : npcDatas) {
        // An order that was accepted and then given up is offered again.
        if (!customer->isServed()) customer->getTask()->setTaskActivate(false);
        NPCBase* node = addToShop(customer);
        node->setPosition(customer->getTargetPosition());
        node->standby();
    }
    if (atCounter) {
        NPCBase* node = addToShop(atCounter);
        node->setFlipX(true);
        node->setPosition(inShop(kCounter));
        // Set before update(), which opens the appraisal that leads to this callback. The node
        // keeps a copy, so one that is set later does not reach it.
        node->setNPCOutFunc(npcOutFunc);
        node->update();
        node->standby();
    }
}

// Sends a customer who has been served to the counter, which frees their seat and their kind.
void NPCController::taskUpdate() {
    if (atCounter && atCounter->isServed()) return;
    atCounter = nullptr;

    // One customer moves per call, the first to have arrived. Others who have been served keep
    // their seats.
    const auto served = std::ranges::find_if(npcDatas, &NPCData::isServed);
    if (served == npcDatas.end()) return;
    // Takes its reference before the erase, which drops the list's own and makes `served` invalid.
    atCounter = *served;
    npcDatas.erase(served);
    resumeSeeds(atCounter);
}

void NPCController::setCustomersVisible(bool visible) {
    if (!npcParent) return;
    // Also one who is still on the way out.
    for (Node* child : npcParent->getFloor()->getChildren())
        if (dynamic_cast<NPCBase*>(child)) child->setVisible(visible);
}
