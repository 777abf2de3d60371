// Jointed figures. Bones carry slots, each slot shows a picture from the figure's atlas, and named animations move the
// bones. The files are described in Content/README.md.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/skeleton/AnimationTracks.h"

namespace engine {

struct Attachment;
struct SkeletonData;
struct Slot;

// It plays whenever it is on stage. Asking for an animation that it lacks logs a line and changes nothing.
class SkeletonAnimation : public Node {
public:
    // Null if a file is missing or malformed. `scale` sizes the figure within the node.
    static SkeletonAnimation* create(const std::string& skeletonFile, const std::string& atlasFile, float scale = 1);
    SkeletonAnimation();
    ~SkeletonAnimation() override;
    bool init(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    // Plays at once, and drops what the track has queued. An animation that does not loop holds its last pose.
    void setAnimation(int track, const std::string& name, bool loop);
    // Plays once the animation before it on the track has run through once, and `delay` seconds more.
    void addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTrack(int track) { tracks.clear(track); }
    // A change from the one animation to the other takes that long.
    void setMix(const std::string& from, const std::string& to, float seconds);
    // Empty for an empty track.
    std::string getCurrentAnimation(int track) const;

    void setToSetupPose();
    void setSlotsToSetupPose();

    SkeletonData& getData() const { return *data; }
    // Null if there is none of that name.
    Slot* findSlot(std::string_view name) const;
    // The box around what the slot shows now, in this node's space. Empty if it is missing or has no attachment.
    Rect getSlotBox(std::string_view name) const;
    // The box around the figure as it stands now.
    Rect getBoundingBox() const override;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& toWorld) override;

private:
    using Node::init;

    const Animation* findAnimation(const std::string& name) const;
    void resetPose();
    void placeBones();
    const Attachment* getShown(int slot) const;
    float getAlpha(int slot) const;
    Rect getBox(int slot) const;

    std::unique_ptr<SkeletonData> data;
    float figureScale = 1;
    AnimationTracks tracks;
    SkeletonPose pose;
    // For each bone, from the figure at rest to the figure in its pose.
    std::vector<Mat4> bones;
};

}  // namespace engine
