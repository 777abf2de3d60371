/*
 * Fills an ingredient's id, positions and zorder from the columns of one table row, each looked up
 * by its header name.
 */
#include "Classes/GameData/MaterialInfo.h"

void MaterialInfo::initFromParser(kivraFramework::CSVParse* parser, int row) {
    id = parser->getInt(row, "id");
    beforePosition = parser->getPoint(row, "beforePosition");
    afterPosition = parser->getPoint(row, "afterPosition");
    mixPosition = parser->getPoint(row, "mixPosition");
    animationOffsetToScreenCenter = parser->getPoint(row, "animationOffsetToScreenCenter");
    zorder = parser->getInt(row, "zorder");
}
