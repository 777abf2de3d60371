/*
 * Searches the decoration table by id, cake or category, and keeps the number owned of each item
 * in Settings. Categories are not stored as numbers: they are worked out from the ids, so the
 * numbering of the ids matters. A change of stock is written first and then announced to the
 * delegates.
 */
#include "Classes/GameData/DecorateDataManager.h"

#include <algorithm>

#include "Classes/KivraFramework/Util/Saturate.h"
#include "Engine/core/Random.h"
#include "Engine/storage/Settings.h"

using namespace engine;

namespace {
// Whole division: 301 and 399 both give 3.
int categoryOf(const DecorateInfo* item) { return item->get_id() / DecorateInfo::kIdsPerCategory; }
}  // namespace

std::string DecorateDataManager::getDecorateItemIcon(int id) const {
    const DecorateInfo* item = items.find(id);
    return item ? item->get_decorateIcon() : "";
}

std::vector<DecorateInfo*> DecorateDataManager::getAllDecorateByCakeId(int cakeId) const {
    std::vector<DecorateInfo*> found;
    for (DecorateInfo* item : items.rows())
        if (item->get_cake_id() == cakeId) found.push_back(item);
    // The rows come in file order, so they are sorted here to keep the promise of id order.
    std::ranges::stable_sort(found, {}, &DecorateInfo::get_id);
    return found;
}

std::vector<DecorateInfo*> DecorateDataManager::getDecoratesDataByType(const std::string& name) const {
    std::vector<DecorateInfo*> found;
    for (DecorateInfo* item : items.rows())
        if (item->get_sort_name() == name) found.push_back(item);
    return found;
}

std::vector<DecorateInfo*> DecorateDataManager::getDecoratesDataByTypeID(int typeId) const {
    // Compares whole hundreds: 301 / 100 * 100 is 300. The 3 that getTypeId returns would match
    // nothing here; it has to be multiplied by 100 first.
    return items.select([&](DecorateInfo* item) { return categoryOf(item) * DecorateInfo::kIdsPerCategory == typeId; });
}

int DecorateDataManager::randomItemOfType(int typeId) const {
    const DecorateInfo* item = Random::oneOf(getDecoratesDataByTypeID(typeId));
    return item ? item->get_id() : 0;
}

int DecorateDataManager::getTypeId(const std::string& name) const {
    const auto category = getDecoratesDataByType(name);
    // An empty name would match rows whose sort_name is blank, so it is refused. The first row
    // found speaks for the whole category, so items that share a name must share their hundreds.
    return name.empty() || category.empty() ? 0 : categoryOf(category.front());
}

int DecorateDataManager::getCurrentDecorateItemCount(int id) const {
    // The key is the bare id, so any other setting named by the same digits would share the value.
    return Settings::getInstance()->getInt(std::to_string(id));
}

void DecorateDataManager::updateCurrentDecorateItemCount(int id, int delta) {
    Settings::getInstance()->setInt(std::to_string(id), saturatingAdd(getCurrentDecorateItemCount(id), delta));
    // Sent after the write, so a delegate that asks for the count gets the new one. A delta of 0
    // is announced too.
    dispatchDelegateEvent(&DecorateDataChangeDelegate::onDecorateDataChanged, id);
}
