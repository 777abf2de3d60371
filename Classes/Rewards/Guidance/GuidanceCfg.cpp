/*
 * Turns a row of a tutorial table into a step: names become an event, paths and layout cells
 * become lists, and numeric flags count as true for any value but 0.
 */
#include "Classes/Rewards/Guidance/GuidanceCfg.h"

#include "Classes/KivraFramework/CSVParse.h"
#include "Classes/KivraFramework/LocalizedText.h"
#include "Classes/KivraFramework/Util/StringHelper.h"

namespace {

GuidanceEvent eventNamed(const std::string& name) {
    if (name == "click") return GuidanceEvent::Click;
    if (name == "move") return GuidanceEvent::Move;
    if (name == "long_click") return GuidanceEvent::LongClick;
    // Any other name, an empty or misspelt one included, makes a Text step, which waits for no
    // tap.
    return GuidanceEvent::Text;
}

std::vector<std::string> piecesOf(std::string cell, const char* delimiter) {
    return StringHelper::split(cell, delimiter);
}

}  // namespace

void GuidanceCfg::initFromCSV(kivraFramework::CSVParse* table, int row) {
    step = table->getInt(row, "steps");
    event = eventNamed(table->getDatas(row, "guidance_event"));
    // A path such as panel/button becomes two names, outermost first.
    targetNodeNames = piecesOf(table->getDatas(row, "target_node_name"), "/");
    endNodeNames = piecesOf(table->getDatas(row, "end_node_name"), "/");
    needMoveStencil = table->getInt(row, "need_move_stencil") != 0;
    delayTime = table->getFloat(row, "delay_time");
    const int textId = table->getInt(row, "desc_id");
    // An id of 0 or less leaves the step without words.
    description = textId > 0 ? localized(textId) : "";
    layout = piecesOf(table->getDatas(row, "desc_layout"), ",");
    showDescAnimation = table->getInt(row, "show_ani") != 0;
    manualComplete = table->getInt(row, "manual") != 0;
}
