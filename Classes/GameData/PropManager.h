#pragma once

#include <vector>

#include "Classes/GameData/Prop.h"
#include "Classes/KivraFramework/ConfigTable.h"
#include "Classes/KivraFramework/SingleTon.h"

inline bool sortByID(const Prop* a, const Prop* b) { return a->getId() < b->getId(); }

// The catalogue of the shopkeeper's clothes.
class PropManager : public SingleTon<PropManager> {
public:
    void loadProps();

    // Null, after a log line, for an id that the table lacks.
    Prop* getPropConfig(int id) const;
    // By ascending id. Both fill the same list, so a caller that keeps one copies it.
    const std::vector<Prop*>& getAllProps();
    const std::vector<Prop*>& getProps(SORT sort);

    // The folder of a sort's pictures, and its title in the player's language. Null for a number that is no sort.
    static const char* getPropNameBySort(SORT sort);
    static const char* getPropDescBySort(SORT sort);

private:
    friend class SingleTon<PropManager>;
    PropManager() { loadProps(); }

    ConfigTable<Prop> props;
    std::vector<Prop*> result;
};
