#pragma once

#include "Engine/core/Ref.h"
#include "Engine/layout/Track.h"

namespace engine {

class Node;

// Where a layout puts one of its nodes: the place that is written, with an animation and an idle motion on top.
// It moves the node by differences, so whatever the game does to the position meanwhile is kept.
class Pose : public Ref {
public:
    enum class Source { Animation, Idle };

    // The node's scale and rotation now are the written ones.
    Pose(Node* node, Length2 place, std::optional<Length2> size);

    Node* getNode() const;
    // Works out the shares again from the parent's size.
    void layOut();
    void set(Source source, Property property, glm::vec4 value, const std::string& text = {});

private:
    struct Change {
        Length2 move;
        Vec2 scale{1, 1};
        float rotation = 0;
        float opacity = 1;
    };

    void updatePosition();
    void switchTo(Property property, float value, const std::string& text);

    WeakRef<Node> node;
    Length2 place;
    std::optional<Length2> size;
    Vec2 writtenScale;
    float writtenRotation;
    Vec2 home;
    Vec2 appliedPosition;
    Change animated;
    Change idle;
};

// Plays one track on one node. It sets only what has changed, so a key that holds leaves the game's own changes alone.
class TrackPlayer {
public:
    TrackPlayer(const Track& track, Pose* pose, Pose::Source source) : track(&track), pose(pose), source(source) {}

    void show(float frame);

private:
    const Track* track;
    RefPtr<Pose> pose;
    Pose::Source source;
    std::optional<glm::vec4> shownValue;
    std::size_t passedKeys = 0;
};

}  // namespace engine
