#pragma once

#include <string>

#include "Classes/KivraFramework/CSVParse.h"
#include "Classes/KivraFramework/Util/StringHelper.h"

// One row of a table. ConfigTable.h loads them.
class ConfigBase : public engine::Ref, public FieldSplitter {
public:
    virtual void initFromParser(kivraFramework::CSVParse* /*parser*/, int /*row*/) {}

    // Whether the player may use the row's item.
    virtual bool isUnlock() { return true; }
    virtual void unlock() {}

    static int stringToInt(const std::string& text) { return StringHelper::toInt(text); }
    std::string getStringWithConfigId(int /*id*/) const { return {}; }
};
