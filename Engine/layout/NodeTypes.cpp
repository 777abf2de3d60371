/*
 * Turns the first word of a layout line into a node: createNodeOfType() looks the word up in a
 * table, and the function it finds makes the node and applies the keys of that type. Types with
 * keys in common share helpers that take a node already made and set it up from the line. A nested
 * layout goes back through LayoutLoader, so one call may build a whole tree, and a static list of
 * the files being built stops endless recursion.
 */
#include "Engine/layout/NodeTypes.h"

#include <algorithm>

#include "Engine/layout/ActionTimeline.h"
#include "Engine/layout/LayoutLoader.h"
#include "Engine/render/ClippingNode.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/ui/Button.h"
#include "Engine/ui/CheckBox.h"
#include "Engine/ui/LoadingBar.h"
#include "Engine/ui/PageView.h"
#include "Engine/ui/Picture.h"
#include "Engine/ui/Slider.h"
#include "Engine/ui/TextAtlas.h"
#include "Engine/ui/TextField.h"

namespace engine {
namespace {

using namespace ui;

constexpr float kUsualFontSize = 28;
constexpr float kUsualOutlineWidth = 3;

Node* plainNode(LineReader&) { return Node::create(); }

Node* sprite(LineReader& line) {
    Sprite* node = Sprite::create();
    if (const std::string image = line.file("image"); !image.empty()) node->setTexture(image);
    if (line.flag("add")) node->setBlendFunc(kBlendAdditive);
    return node;
}

// Shares in the inset are taken of the image's own size, not of a parent's, so the picture must
// have its image first. In an image 40 wide, a share of 0.25 is 10.
Picture* withInset(Picture* picture, LineReader& line) {
    if (const auto inset = line.pair("inset")) picture->setInset(inset->of(picture->getImageSize()));
    return picture;
}

Node* slice(LineReader& line) { return withInset(Picture::create(line.file("image")), line); }

// Gives back the type it was given, so that scroll() can go on with the calls of a ScrollView.
template <class Panel>
Panel* withPanelKeys(Panel* node, LineReader& line) {
    if (const auto fill = line.color("fill")) node->setBackgroundColor(*fill);
    if (const std::string image = line.file("image"); !image.empty())
        node->setContentSize(withInset(node->setBackgroundImage(image), line)->getImageSize());
    if (line.flag("clip")) node->setClippingEnabled(true);
    return node;
}

Node* panel(LineReader& line) { return withPanelKeys(Layout::create(), line); }

Node* pages(LineReader& line) { return withPanelKeys(PageView::create(), line); }

Node* scroll(LineReader& line) {
    ScrollView* node = withPanelKeys(ScrollView::create(), line);
    if (const auto inner = line.pair("inner")) node->setInnerContainerSize({inner->x.points, inner->y.points});
    if (line.flag("horizontal")) node->setDirection(ScrollView::Direction::Horizontal);
    // Set either way, so a line without the flag turns bouncing off, whereas the direction is
    // touched only for horizontal.
    node->setBounceEnabled(line.flag("bounce"));
    return node;
}

Node* button(LineReader& line) {
    Button* node = Button::create(line.file("image"), line.file("pressed"), line.file("off"));
    withInset(node->getPicture(), line);
    return node;
}

Text* withTextKeys(Text* node, LineReader& line) {
    node->setFontSize(line.number("font").value_or(kUsualFontSize));
    if (const auto color = line.color("color")) node->setTextColor(*color);
    const float stroke = line.number("stroke").value_or(kUsualOutlineWidth);
    if (const auto outline = line.color("outline")) node->enableOutline(*outline, stroke);

    const std::string align = line.text("align");
    // For center, or no align at all, the node keeps the alignment it was created with. Another
    // word is reported, and the text is still made.
    if (align == "left" || align == "right") {
        node->setAlignment(align == "left" ? TextHAlignment::Left : TextHAlignment::Right);
    } else if (align != "center" && !align.empty()) {
        line.getLine().report("cannot read align=" + align);
    }
    node->setString(line.text("text"));
    return node;
}

Node* text(LineReader& line) { return withTextKeys(Text::create(), line); }

Node* number(LineReader& line) {
    TextAtlas* node = TextAtlas::create();
    if (const std::string* lead = line.find("lead")) node->setLeadSign(*lead);
    return withTextKeys(node, line);
}

Node* field(LineReader& line) {
    TextField* node = TextField::create();
    node->setPlaceHolder(line.text("hint"));
    return withTextKeys(node, line);
}

Node* checkbox(LineReader& line) {
    CheckBox* node = CheckBox::create(line.file("image"), line.file("on"));
    node->setSelected(line.flag("selected"));
    return node;
}

// Without a percent the gauge keeps the value it was created with, but without a padding it is set
// to 0.
template <class Gauge>
Node* withGaugeKeys(Gauge* node, LineReader& line) {
    if (const auto percent = line.number("percent")) node->setPercent(*percent);
    node->setPadding(line.number("padding").value_or(0));
    return node;
}

Node* bar(LineReader& line) { return withGaugeKeys(LoadingBar::create(line.file("image")), line); }

Node* slider(LineReader& line) {
    return withGaugeKeys(Slider::create(line.file("image"), line.file("bar"), line.file("knob")), line);
}

Node* mask(LineReader& line) {
    Picture* stencil = Picture::create(line.file("image"));
    // The stencil needs its final size before the clipping node takes it over below. Only points
    // count here; shares are dropped.
    if (const auto size = line.pair("size")) stencil->setContentSize({size->x.points, size->y.points});
    ClippingNode* node = ClippingNode::create(stencil);
    node->setAlphaThreshold(0.5f);
    node->setContentSize(stencil->getContentSize());
    return node;
}

Node* particles(LineReader& line) {
    const bool stopped = line.flag("stopped");
    ParticleSystem* node = ParticleSystem::create(line.file("file"));
    if (node && stopped) node->stopSystem();
    return node;
}

Node* nestedLayout(LineReader& line) {
    // The files being built right now, outermost first, shared by the nested calls. Say the game
    // loads a, which holds b, which holds a: b is pushed, then a, and the b inside that a is found
    // here and refused. A file used twice side by side is fine, as it is popped after each use.
    static std::vector<std::string> open;
    const std::string file = line.file("file");
    const std::string animation = line.text("play");
    if (file.empty()) return nullptr;
    if (std::find(open.begin(), open.end(), file) != open.end()) {
        line.getLine().report(file + " holds itself");
        return nullptr;
    }

    open.push_back(file);
    Node* root = LayoutLoader::createNode(file);
    open.pop_back();
    // The timeline is made even if the line plays nothing, so that a Play key on this node can
    // find it later.
    if (ActionTimeline* timeline = LayoutLoader::runTimeline(root); timeline && !animation.empty())
        timeline->play(animation, true);
    return root;
}

constexpr std::pair<std::string_view, Node* (*)(LineReader&)> kTypes[] = {
    {"node", plainNode}, {"sprite", sprite}, {"slice", slice},         {"panel", panel},
    {"button", button},  {"text", text},     {"number", number},       {"field", field},
    {"bar", bar},        {"slider", slider}, {"scroll", scroll},       {"checkbox", checkbox},
    {"pages", pages},    {"mask", mask},     {"particles", particles}, {"layout", nestedLayout}};

}  // namespace

Node* createNodeOfType(LineReader& line) {
    const std::string& type = line.getLine().words[0];
    for (const auto& [name, create] : kTypes) {
        if (name != type) continue;
        Node* node = create(line);
        // A creator may give null, as nestedLayout() does for a file that holds itself; the caller
        // gets a node all the same.
        return node ? node : Node::create();
    }
    line.getLine().report("there is no type or prefab \"" + type + "\"");
    return Node::create();
}

}  // namespace engine
