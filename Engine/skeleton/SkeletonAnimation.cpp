/*
 * Plays animations on a loaded skeleton and draws the result. Each update advances the tracks,
 * lets them write a fresh pose, and turns that pose into one matrix per bone; drawing and the box
 * queries then only read pose and matrices. Slots hold values that code may set, and getShown and
 * getAlpha combine these with what the animation asks for. The pose and the matrices are sized
 * from the skeleton's data, so a successful init must come before the other calls.
 */
#include "Engine/skeleton/SkeletonAnimation.h"

#include "Engine/core/Log.h"
#include "Engine/render/Renderer.h"
#include "Engine/skeleton/SkeletonData.h"

namespace engine {

SkeletonAnimation* SkeletonAnimation::create(const std::string& skeletonFile, const std::string& atlasFile,
                                             float scale) {
    return make<SkeletonAnimation>(skeletonFile, atlasFile, scale);
}

// Defined here, where SkeletonData is complete: the header only declares it, and destroying the
// unique_ptr needs the whole type.
SkeletonAnimation::SkeletonAnimation() = default;
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::init(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    data = SkeletonData::load(skeletonFile, atlasFile);
    if (!data) return false;
    figureScale = scale;
    // Sizes the pose and bone matrices, so that the figure can be drawn or measured before its
    // first update.
    setToSetupPose();
    return true;
}

void SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (const Animation* animation = findAnimation(name)) tracks.set(track, *animation, loop);
    // Advances no time, but applies the tracks at once, so boxes and drawing do not show the old
    // pose until the next frame.
    update(0);
}

void SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (const Animation* animation = findAnimation(name)) tracks.add(track, *animation, loop, delay);
    update(0);
}

void SkeletonAnimation::setMix(const std::string& from, const std::string& to, float seconds) {
    const Animation* first = findAnimation(from);
    const Animation* second = findAnimation(to);
    if (first && second) tracks.setMix(*first, *second, seconds);
}

std::string SkeletonAnimation::getCurrentAnimation(int track) const {
    const Animation* animation = tracks.getCurrent(track);
    return animation ? animation->name : "";
}

// The pointer leads into data->animations, so adding or removing animations there would leave it
// dangling.
const Animation* SkeletonAnimation::findAnimation(const std::string& name) const {
    const int index = indexByName(data->animations, name);
    if (index < 0) logError("{}: there is no animation {}", data->file, name);
    return index < 0 ? nullptr : &data->animations[index];
}

// Leaves the tracks alone: an animation that is still playing poses the figure again at the next
// update.
void SkeletonAnimation::setToSetupPose() {
    resetPose();
    placeBones();
    setSlotsToSetupPose();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    for (Slot& slot : data->slots) slot.setToSetupPose();
    // Drops the pictures and opacities that animations have set, which would otherwise still win
    // over the slots' own values.
    pose.slots.assign(data->slots.size(), {});
}

Slot* SkeletonAnimation::findSlot(std::string_view name) const {
    const int index = indexByName(data->slots, name);
    return index < 0 ? nullptr : &data->slots[index];
}

Rect SkeletonAnimation::getSlotBox(std::string_view name) const {
    const int index = indexByName(data->slots, name);
    return index < 0 ? Rect() : getBox(index);
}

Rect SkeletonAnimation::getBoundingBox() const {
    Rect whole;
    for (std::size_t slot = 0; slot < data->slots.size(); ++slot) {
        const Rect box = getBox(slot);
        // An empty box must not be merged, as its place, such as the origin, would stretch the
        // result. Faded-out slots do not count.
        if (getAlpha(slot) > 0 && !box.isEmpty()) whole = whole.isEmpty() ? box : whole.merged(box);
    }
    // The result is in the parent's space, unlike that of getSlotBox.
    return transformRect(getNodeToParentTransform(), whole);
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    tracks.advance(dt);
    // The tracks start from a clean pose each time, so nothing remains of an animation that has
    // stopped. placeBones must come last, since it reads what they wrote.
    resetPose();
    tracks.apply(pose);
    placeBones();
}

void SkeletonAnimation::draw(Renderer& renderer, const Mat4& toWorld) {
    const Color4F tint = getDisplayedColor();
    std::vector<Vertex> vertices;
    // Slots are drawn in index order, so later ones cover earlier ones.
    for (std::size_t slot = 0; slot < data->slots.size(); ++slot) {
        const Attachment* shown = getShown(slot);
        const float alpha = tint.a * getAlpha(slot);
        if (!shown || alpha <= 0) continue;

        const Color4B color = premultiplied({tint.r, tint.g, tint.b, alpha});
        vertices.clear();
        for (std::size_t index = 0; index < shown->vertices.size(); ++index)
            vertices.push_back({shown->place(index, bones, data->slots[slot].bone), shown->vertices[index].uv, color});
        renderer.drawTriangles({shown->texture}, vertices, shown->indices, toWorld);
    }
}

void SkeletonAnimation::resetPose() {
    pose.bones.assign(data->bones.size(), {});
    pose.slots.assign(data->slots.size(), {});
}

void SkeletonAnimation::placeBones() {
    // The root is its own parent, so this is also what it starts from.
    bones.assign(data->bones.size(), makeTransform({}, {}, {figureScale, figureScale}));
    for (std::size_t index = 0; index < bones.size(); ++index) {
        const auto& joint = data->bones[index];
        const auto& [move, rotation, scale] = pose.bones[index];
        // Moves the joint to the origin, scales and turns around it, then puts it back with the
        // animated move added. Parents come earlier in the list, so theirs is already final. For a
        // joint at (10, 0) under the root, moved by (5, 0) without rotation or scaling, the point
        // (10, 0) goes to (15, 0), and with a figureScale of 2 to (30, 0).
        bones[index] = bones[joint.parent] * makeTransform(joint.position + move, {rotation, rotation}, scale) *
                       makeTransform(-joint.position);
    }
}

// An animated picture is looked up in the first skin. If that lacks it the slot shows nothing, and
// does not fall back on its own attachment.
const Attachment* SkeletonAnimation::getShown(int slot) const {
    const std::string* picture = pose.slots[slot].picture;
    return picture ? data->skins.front().getAttachment(slot, *picture) : data->slots[slot].attachment;
}

float SkeletonAnimation::getAlpha(int slot) const {
    // An animated opacity replaces the resting one, while the slot's alpha multiplies either:
    // alpha 0.5 with opacity 102 gives 0.2.
    return data->slots[slot].alpha * pose.slots[slot].opacity.value_or(data->slots[slot].restOpacity) / 255;
}

Rect SkeletonAnimation::getBox(int slot) const {
    const Attachment* shown = getShown(slot);
    if (!shown) return {};
    const auto corner = [&](std::size_t index) { return Rect(shown->place(index, bones, data->slots[slot].bone), {}); };
    // Needs at least one vertex, which holds for attachments built by the constructors: they make
    // four or more.
    Rect box = corner(0);
    for (std::size_t index = 1; index < shown->vertices.size(); ++index) box = box.merged(corner(index));
    return box;
}

}  // namespace engine
