#pragma once

#include "Classes/KivraFramework/Util/FieldSplitter.h"

class SQLResult;
namespace kivraFramework {
class CSVParse;
}

// The base of a record that may come from either a table file or a database.
class InfoBase : public FieldSplitter {
public:
    virtual ~InfoBase() = default;

    virtual bool initFromCSV(kivraFramework::CSVParse* source, int sourceRow) {
        parser = source;
        row = sourceRow;
        return true;
    }
    virtual bool initFromDB(SQLResult* /*result*/, int /*row*/) { return true; }

    virtual bool isUnlock() { return true; }
    virtual void unlock() {}

protected:
    kivraFramework::CSVParse* parser = nullptr;
    int row = 0;
};
