/*
 * Builds the bowl from layers: a back picture, a contents node and a front rim. Ingredients,
 * candies, flour and dust go under the contents node, so they can be cleared or drawn apart from
 * the bowl itself. At the end of a step storeMaterialsInPot() renders that node to pixels, keeps
 * them in memory and posts a job that writes them to a file. A bowl in a later step gets them back
 * through getMaterialsInPotTexture(), from memory if this run stored them and otherwise from the
 * file.
 */
#include "Classes/CakeMaking/Props/Pot.h"

#include "Classes/CakeMaking/Kitchen.h"
#include "Engine/core/Immortal.h"
#include "Engine/core/WorkQueue.h"
#include "Engine/render/ClippingNode.h"
#include "Engine/render/Image.h"
#include "Engine/render/RenderTexture.h"
#include "Engine/render/TextureCache.h"
#include "Engine/storage/FileUtils.h"

using namespace engine;

namespace {

constexpr const char* kContentsFile = "materialImage.png";
constexpr std::string_view kSoundEvent = "sound_";

// In the bowl.
constexpr int kContentZ = 10;
// Orders count among siblings alone. The contents as a whole sit at 10 in the bowl, so candies at
// 15 inside them still stay behind the rim at 20.
constexpr int kRimZ = 20;
// Among the contents.
constexpr int kDustZ = 5;
constexpr int kYolkZ = 5;
constexpr int kMilkZ = 6;
constexpr int kOilZ = 7;
constexpr int kFlavourZ = 8;
constexpr int kFlourZ = 10;
constexpr int kEggCreamZ = 12;
constexpr int kCandyZ = 15;

std::string contentsPath() { return FileUtils::getInstance()->getWritablePath() + kContentsFile; }

// What the bowl held when it was last stored in this run. Its file is written away from the frame, and so may not be
// there yet, or still hold what came before.
struct StoredContents {
    std::string path;
    Bitmap pixels;
};

// Empty until the first store of this run. It is shared by all bowls, because the one that stores
// and the one that reads are different objects.
std::optional<StoredContents>& storedContents() { return immortal<std::optional<StoredContents>>(); }

WorkQueue& contentsWriter() { return immortal<WorkQueue>(); }

Sprite* createFront() { return kitchen::createCornerSprite("pot/pot_1.png"); }

}  // namespace

bool Pot::init() {
    if (!initWithFile(kitchen::art("pot/pot_2.png"))) return false;
    const Vec2 middle = getContentSize().middle();

    addChild(createFront(), kRimZ);
    kitchen::addSprite(this, "pot/pot_s.png", {middle.x, 45}, -1);

    contentNode = Node::create();
    contentNode->setContentSize(getContentSize());
    contentNode->setAnchorPoint(kAnchorMiddle);
    contentNode->setPosition(middle);
    addChild(contentNode, kContentZ);

    flour = kitchen::addSprite(contentNode, "pot/flour.png", middle - Vec2(0, 26), kFlourZ);
    // Hidden until setFlourIncreasePercent() gives it a size.
    flour->setScale(0);

    candyClipNode = ClippingNode::create(Sprite::create(kitchen::art("milk/12.png")));
    addMaterial(candyClipNode, middle - Vec2(0, 40), kCandyZ);
    return true;
}

Sprite* Pot::createRim() const {
    Sprite* rim = createFront();
    // Taken once from the bowl's present place, so the bowl has to be positioned first, and the
    // rim does not follow later moves.
    rim->setPosition(convertToWorldSpace({}));
    return rim;
}

void Pot::addMaterial(Node* node, Vec2 position, int zOrder) {
    node->setPosition(position);
    contentNode->addChild(node, zOrder);
}

void Pot::addCandy(Node* node, Vec2 position) {
    node->setPosition(position);
    candyClipNode->addChild(node);
}

void Pot::clearAllMaterials() {
    // The flour and the candy clip are also held by RefPtr, so later calls on them still reach
    // live nodes, though these no longer show.
    contentNode->removeAllChildren();
    stive = {};
    isStiving = false;
}

void Pot::showStiveAnimation() {
    if (isStiving) return;
    isStiving = true;
    // Made at first need and then reused. Stopping the dust merely plays "default", and the node
    // stays for the next start.
    if (!stive) stive = Animation::add("makecake_stive.csb", contentNode, getContentSize().middle(), kDustZ);
    stive.timeline->play("in", true);
}

void Pot::removeStiveAnimation() {
    if (!isStiving) return;
    isStiving = false;
    stive.timeline->play("default", true);
}

void Pot::showEggCreamAnimation(Callback done) {
    showDumpAnimation("makecake_egg_white_fall.csb", kEggCreamZ, std::move(done));
}

void Pot::showYolkAnimation(Callback done) { showDumpAnimation("makecake_egg_yolk.csb", kYolkZ, std::move(done)); }

void Pot::showOilAnimation(Callback done) { showDumpAnimation("makecake_iol.csb", kOilZ, std::move(done)); }

void Pot::showMilkAnimation(Callback done) { showDumpAnimation("makecake_milk.csb", kMilkZ, std::move(done)); }

void Pot::showChocolateAnimation(Callback done) {
    showDumpAnimation("makecake_chocolate.csb", kFlavourZ, std::move(done));
}

void Pot::showStrawberryAnimation(Callback done) {
    kitchen::play("drop");
    showDumpAnimation("makecake_strawberry_fall.csb", kFlavourZ, std::move(done));
}

void Pot::showDumpAnimation(const std::string& layout, int zOrder, Callback done) {
    ActionTimeline* timeline = Animation::add(layout, contentNode, getContentSize().middle(), zOrder).timeline;
    // A frame event named "sound_drop" plays "drop". The handler then removes itself, so one pour
    // makes at most one such sound.
    timeline->setFrameEventCallFunc([timeline](const FrameEvent& event) {
        if (event.name.find(kSoundEvent) == std::string::npos) return;
        kitchen::play(event.name.substr(kSoundEvent.size()));
        timeline->clearFrameEventCallFunc();
    });
    timeline->playThen("in", [done = std::move(done)] { fire(done); });
}

void Pot::storeMaterialsInPot() {
    const Size size = contentNode->getContentSize();
    // The stencil buffer is needed because the candies hang under a ClippingNode, which masks by
    // stencil.
    auto* canvas = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                         RenderTexture::Buffers::ColorDepthStencil);
    if (!canvas) return;

    canvas->drawNode(contentNode);
    const std::string path = contentsPath();
    TextureCache::getInstance()->removeTextureForKey(path);
    storedContents() = {path, canvas->newImage()->getBitmap()};
    // The job captures a path and pixels of its own, so another store may replace storedContents()
    // while it waits.
    contentsWriter().post([path, pixels = storedContents()->pixels] { saveBitmap(pixels, path); });
}

Texture2D* Pot::getMaterialsInPotTexture() {
    const std::string path = contentsPath();
    if (const auto& stored = storedContents(); stored && stored->path == path) {
        // Premultiplying works on a copy. Done on the stored pixels, it would darken their
        // translucent parts again at each call.
        Bitmap pixels = stored->pixels;
        pixels.premultiply();
        return construct<Texture2D>(std::move(pixels), path);
    }
    if (!FileUtils::getInstance()->isFileExist(path)) return nullptr;
    return TextureCache::getInstance()->addImage(path);
}
