#pragma once

#include "Engine/skeleton/Bone.h"

namespace engine {

// A still stack of named bones, whose pictures the game exchanges. Its origin is the centre of its content. The bones
// are its children, at z orders that count up from 0, so other nodes can be put between them.
class Armature : public Node {
public:
    // Null, after a log line, unless the ArmatureDataManager knows the name.
    static Armature* create(const std::string& name) { return make<Armature>(name); }
    bool init(const std::string& name);

    // Null if there is none of that name.
    Bone* getBone(std::string_view name) const { return dynamic_cast<Bone*>(getChildByName(name)); }

    Rect getBoundingBox() const override;

private:
    using Node::init;
};

}  // namespace engine
