#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/KivraFramework/ConfigBase.h"

// Calls `read` for each row below the header. A table that cannot be read is a logged error and has no rows.
void forEachTableRow(const std::string& path, const std::function<void(kivraFramework::CSVParse*, int row)>& read);

// A record for each row of the table, in file order.
template <class Record>
std::vector<engine::RefPtr<Record>> loadRecords(const std::string& path) {
    std::vector<engine::RefPtr<Record>> records;
    forEachTableRow(path, [&](kivraFramework::CSVParse* parser, int row) {
        records.emplace_back(engine::makeRef<Record>())->initFromParser(parser, row);
    });
    return records;
}

// A table's records by id. Of two rows with one id, the first counts.
//
//     ConfigTable<OvenDataInfo> ovens{"config/oven_config.csv", &OvenDataInfo::get_id};
template <class Record>
class ConfigTable {
public:
    ConfigTable() = default;

    template <class GetId>
    ConfigTable(const std::string& path, GetId getId) : records(loadRecords<Record>(path)) {
        for (Record* record : records) byId.emplace(std::invoke(getId, record), record);
    }

    // Null for an id that no row has.
    Record* find(int id) const {
        const auto entry = byId.find(id);
        return entry == byId.end() ? nullptr : entry->second;
    }

    // The records that pass the test, or all, by ascending id.
    template <class Test>
    std::vector<Record*> select(Test test) const {
        std::vector<Record*> chosen;
        for (const auto& [id, record] : byId)
            if (std::invoke(test, record)) chosen.push_back(record);
        return chosen;
    }
    std::vector<Record*> all() const {
        return select([](Record*) { return true; });
    }

    // Every row in file order, even one whose id is a repeat.
    const std::vector<engine::RefPtr<Record>>& rows() const { return records; }

private:
    std::vector<engine::RefPtr<Record>> records;
    std::map<int, Record*> byId;
};
