// Layouts: trees of nodes with named animations, written as text (Content/README.md has the format).
//
//     Node* root = LayoutLoader::createNode("csb/setting.csb");
//     root->setContentSize(screen);
//     LayoutLoader::doLayout(root);
//     ActionTimeline* timeline = LayoutLoader::runTimeline(root);
//     timeline->playThen("in", [timeline] { timeline->play("standby", true); });
#pragma once

#include <string>

namespace engine {

class ActionTimeline;
class Node;

class LayoutLoader {
public:
    // Null, after a log line, if the file is missing or is no text tree. Any other mistake is logged with its place
    // and costs only its own line.
    static Node* createNode(const std::string& file);

    // Makes the timeline of a root that createNode() gave and runs it there; the root owns it. Null if the layout has
    // no animation.
    static ActionTimeline* runTimeline(Node* root);

    // The layout pass: works out again each place and size under `root` that is written as a share of its parent's.
    static void doLayout(Node* root);
};

}  // namespace engine
