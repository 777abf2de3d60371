/*
 * Shows one piece of the cake as a draggable mould with an animation laid over it. The still
 * picture gives the node its size and the animation does the rest, from "default" through "normal"
 * to a looping "standby", or to "burnt". setCakeMouldIndex needs the animation that init creates,
 * and OvenView drives the baking calls for all its moulds together.
 */
#include "Classes/CakeMaking/Baking/MouldView.h"

#include "Classes/CakeMaking/Kitchen.h"
#include "Engine/render/TextureCache.h"
#include "Engine/storage/FileUtils.h"

using namespace engine;

namespace {

bool hasPicture(const std::string& file) { return FileUtils::getInstance()->isFileExist(kitchen::art(file)); }

}  // namespace

bool MouldView::init(MouldType type, int cake) {
    mouldType = static_cast<int>(type);
    cakeId = cake;
    const std::string picture = kitchen::art("mould/mould" + std::to_string(mouldType) + "_1.png");
    // Comes first, because the animation is centred by the content size.
    if (!DragSprite::init(TextureCache::getInstance()->addImage(picture))) return false;
    createAnimationMouldNode();
    return true;
}

void MouldView::createAnimationMouldNode() {
    const std::string layout = "makecake_oven_cake" + std::to_string(mouldType) + ".csb";
    animation = Animation::add(layout, this, {getContentSize().width / 2, 0}, 0);
    animation.timeline->play("default");
}

void MouldView::setCakeMouldIndex(int index) {
    const std::string id = std::to_string(cakeId);
    const std::string piece = "_" + std::to_string(index) + ".png";

    // The first piece always uses the shared batter. For piece 2 of cake 7, "stir/7_panada_2.png"
    // is used if it exists, and the shared "_panada.png" if not.
    const bool ownBatter = index != 1 && hasPicture("stir/" + id + "_panada" + piece);
    animation.node->find<Sprite>("panada")->setTexture(
        kitchen::cakePicture("stir/", cakeId, ownBatter ? "_panada" + piece : "_panada.png"));

    const std::string body = "mould/cake_embryo/" + id;
    // Here the first piece may have its own picture too: "7_1.png" if it exists, otherwise
    // "7.png".
    animation.node->find<Sprite>("cake")->setTexture(kitchen::art(body + (hasPicture(body + piece) ? piece : ".png")));
}

void MouldView::beginBakeAnimation() {
    animation.timeline->playThen("normal", [this] { animation.timeline->play("standby", true); });
}

void MouldView::pauseBakeAnimation() {
    // Switching off can't save a burning cake, so its animation runs on.
    if (!burning) animation.timeline->pause();
}

void MouldView::enterBurntStatus() {
    // BakeLayer calls this on each frame while the cake burns. Without the flag "burnt" would
    // start over each time and never get further.
    if (std::exchange(burning, true)) return;
    // A cake that burns while it is still rising must not go on to "standby".
    animation.timeline->clearLastFrameCallFunc();
    animation.timeline->play("burnt");
}
