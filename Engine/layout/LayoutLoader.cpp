/*
 * Builds live nodes from a LayoutDocument. createNode() goes through the entries in order, parents
 * first, and gives each node a Pose with the same index as its entry; the LayoutInstance on the
 * root keeps the poses and the document. runTimeline() looks for that component to play the
 * animations, and doLayout() repeats the placing of the nodes below a given one.
 */
#include "Engine/layout/LayoutLoader.h"

#include <cmath>

#include "Engine/layout/LayoutInstance.h"
#include "Engine/layout/NodeTypes.h"
#include "Engine/scene/Director.h"
#include "Engine/ui/CheckBox.h"
#include "Engine/ui/Text.h"

namespace engine {
namespace {

// Loops one `idle` line on its node.
class IdleMotion : public Action {
public:
    // A length of at least 1 keeps fmod() in step() from dividing by zero when the last key is at
    // frame 0. Stepping by 0 wraps the phase and shows the first pose at once: phase 70 in a loop
    // of 30 starts at frame 10. A negative phase counts by its size.
    IdleMotion(std::shared_ptr<const LayoutDocument> owner, const LayoutDocument::Idle& idle, Pose* pose)
        : document(std::move(owner)), length(std::max(lastFrameOf(idle.tracks), 1.f)), frame(std::abs(idle.phase)) {
        for (const Track& track : idle.tracks) players.emplace_back(track, pose, Pose::Source::Idle);
        step(0);
    }

    void step(float dt) final {
        // Keeps the remainder when it wraps: in a loop of 30 frames, 2 frames after 29 is frame 1.
        frame = std::fmod(frame + dt * ActionTimeline::kFramesPerSecond, length);
        for (TrackPlayer& player : players) player.show(frame);
    }
    bool isDone() const override { return false; }

private:
    // Holds the tracks.
    std::shared_ptr<const LayoutDocument> document;
    // Members are destroyed in reverse order, so the players go before the document that holds
    // their tracks.
    std::vector<TrackPlayer> players;
    float length;
    float frame;
};

// Of `at` and `mid` the later counts, so that either overrides a prefab's own.
Length2 readPlace(LineReader& line) {
    const auto at = line.pair("at");
    const auto mid = line.pair("mid");
    // Without a readable `at` the place is counted from the middle, which also centres a line with
    // neither key. If both can be read, the loop settles on the one written last: at=10,20 from a
    // prefab gives way to mid=0 from its caller.
    bool fromMiddle = !at;
    for (const auto& [key, value] : line.getLine().attributes)
        if (at && mid && (key == "at" || key == "mid")) fromMiddle = key == "mid";
    if (!fromMiddle) return *at;

    Length2 place = mid.value_or(Length2());
    // Half the parent is added to the offset, so mid=10,0 means 50%+10 across and 50% up.
    place.x.share += 0.5f;
    place.y.share += 0.5f;
    return place;
}

void readLooks(Node* node, LineReader& line, Vec2 usualAnchor) {
    // Against a unit size 50% and 0.5 give the same anchor or scale.
    const Size unit(1, 1);
    const auto anchor = line.pair("anchor");
    node->setAnchorPoint(anchor ? anchor->of(unit) : usualAnchor);
    if (const auto scale = line.pair("scale")) node->setScale(scale->of(unit).x, scale->of(unit).y);
    if (const auto degrees = line.number("rotate")) node->setRotation(*degrees);
    if (const auto opacity = line.number("opacity")) node->setOpacity(*opacity);
    if (const auto tag = line.number("tag")) node->setTag(*tag);
    if (const auto z = line.number("z")) node->setLocalZOrder(*z);
    if (line.flag("hidden")) node->setVisible(false);
    // A text's colour is that of its letters, and must not tint its outline.
    if (const auto color = line.color("color"); color && !dynamic_cast<ui::Text*>(node)) node->setColor(color->rgb());
}

void readWidgetFlags(ui::Widget* widget, LineReader& line) {
    // The checks run in turn, so `notouch` wins over `touch` wherever the two stand on the line. A
    // caller can thus switch off what a prefab switched on.
    if (line.flag("touch")) widget->setTouchEnabled(true);
    if (line.flag("notouch")) widget->setTouchEnabled(false);
    if (line.flag("disabled")) widget->setEnabled(false);
}

// The root has no parent to be placed in: the shares of its size are the screen's.
Pose* createRoot(LineReader line) {
    // `at` and `mid` are not read here, so on a root they are reported as unknown. The Pose is not
    // added as a component either; the LayoutInstance holds it.
    Node* root = Node::create();
    if (const auto size = line.pair("size")) {
        const Vec2 sides = size->of(Director::getInstance()->getVisibleSize());
        root->setContentSize({sides.x, sides.y});
    }
    readLooks(root, line, {});
    line.reportUnknownKeys();
    return construct<Pose>(root, Length2(), std::nullopt);
}

Pose* createChild(LineReader line, Node* parent) {
    Node* node = createNodeOfType(line);
    readLooks(node, line, kAnchorMiddle);
    if (auto* widget = dynamic_cast<ui::Widget*>(node)) readWidgetFlags(widget, line);
    // The name is the last word that was not asked for as a flag, so this has to follow the calls
    // that read flags.
    node->setName(line.otherWord());
    parent->addChild(node);
    // Gives the box the state it already has, now that it has one more child.
    if (auto* box = dynamic_cast<ui::CheckBox*>(parent)) box->setSelected(box->isSelected());

    // The node is already in its parent here, which layOut() needs for lengths that are shares of
    // the parent.
    auto* pose = construct<Pose>(node, readPlace(line), line.pair("size"));
    node->addComponent(pose);
    pose->layOut();
    // A nested layout has its children already.
    LayoutLoader::doLayout(node);
    // Comes last, after the node type, the looks, the place and the size have asked for their
    // keys.
    line.reportUnknownKeys();
    return pose;
}

}  // namespace

Node* LayoutLoader::createNode(const std::string& file) {
    const auto document = LayoutDocument::load(file);
    if (!document) return nullptr;

    auto* layout = construct<LayoutInstance>();
    layout->document = document;
    for (const LayoutDocument::NodeEntry& entry : document->nodes) {
        const LineReader line(entry.line);
        Pose* pose =
            layout->poses.empty() ? createRoot(line) : createChild(line, layout->poses[entry.parent]->getNode());
        layout->poses.emplace_back(pose);
        for (const auto& idle : entry.idles) pose->getNode()->runAction(construct<IdleMotion>(document, idle, pose));
    }
    Node* root = layout->poses[0]->getNode();
    root->addComponent(layout);
    return root;
}

// Gives null for a null root, a node that is not the root of a layout, or a layout without
// animations. A second call returns the timeline that was added first, so two do not run on one
// tree.
ActionTimeline* LayoutLoader::runTimeline(Node* root) {
    auto* layout = root ? root->getComponent<LayoutInstance>() : nullptr;
    if (!layout || layout->document->animations.empty()) return nullptr;
    if (auto* running = root->getComponent<ActionTimeline>()) return running;

    auto* timeline = construct<ActionTimeline>(layout);
    root->addComponent(timeline);
    root->runAction(timeline);
    if (const auto* start = layout->document->findAnimation(layout->document->startAnimation))
        timeline->setCurrentFrame(start->first);
    return timeline;
}

// Places a child before going down into it, because the shares of its own children depend on its
// size. The node passed in is not placed itself, and children without a Pose are still searched.
void LayoutLoader::doLayout(Node* root) {
    if (!root) return;
    for (Node* child : root->getChildren()) {
        if (auto* pose = child->getComponent<Pose>()) pose->layOut();
        doLayout(child);
    }
}

}  // namespace engine
