/*
 * Answers lookups in the clothing table by id, by sort or as a whole, and turns a sort into its
 * words. The list lookups share one member vector, which each call overwrites. The word lookups
 * need no table and go through indexOfSort().
 */
#include "Classes/GameData/PropManager.h"

#include "Classes/KivraFramework/Localization.h"
#include "Engine/core/Log.h"

using namespace engine;

namespace {

// Both lists must keep the order of SORT, as indexOfSort() picks the entry: DRESS is 204, so 204 -
// 201 = 3 gives "dress".
constexpr const char* kSortWords[] = {"hair", "top", "bottom", "dress", "shoes", "socks", "headwear"};
constexpr const char* kChineseLabels[] = {"发型", "上装", "下装", "连衣裙", "鞋子", "袜子", "头饰"};

}  // namespace

void PropManager::loadProps() {
    // These pointers came from the table that the next line replaces.
    result.clear();
    props = {"config/dress_config.csv", &Prop::getId};
}

Prop* PropManager::getPropConfig(int id) const {
    Prop* prop = props.find(id);
    if (!prop) logError("cannot find prop config with id = {}", id);
    return prop;
}

const std::vector<Prop*>& PropManager::getAllProps() { return result = props.all(); }

const std::vector<Prop*>& PropManager::getProps(SORT sort) {
    return result = props.select([sort](const Prop* prop) { return prop->getSort() == sort; });
}

const char* PropManager::getPropNameBySort(SORT sort) {
    const int index = indexOfSort(sort);
    return index < 0 ? nullptr : kSortWords[index];
}

const char* PropManager::getPropDescBySort(SORT sort) {
    const int index = indexOfSort(sort);
    if (index < 0) return nullptr;
    return kivraFramework::Localization::getInstance()->isLanguageCode_ZH() ? kChineseLabels[index] : kSortWords[index];
}
