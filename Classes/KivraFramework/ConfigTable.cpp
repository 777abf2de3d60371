/*
 * Walks a table from row 1, below the header, and hands the parser and each row number to the
 * caller's function.
 */
#include "Classes/KivraFramework/ConfigTable.h"

#include "Engine/core/Log.h"

using kivraFramework::CSVParse;

void forEachTableRow(const std::string& path, const std::function<void(CSVParse*, int)>& read) {
    CSVParse* parser = CSVParse::create(path, false);
    if (!parser) {
        engine::logError("cannot read the table {}", path);
        return;
    }
    for (int row = 1; row < parser->getRows(); ++row) read(parser, row);
}
