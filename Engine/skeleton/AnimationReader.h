#pragma once

namespace engine {

class FigureReader;
struct SkeletonData;
struct TextTree;

// Adds the lines of an `anim` block to the skeleton's animation of that name. The bones and slots must be complete.
void readAnimation(FigureReader& reader, const TextTree& source, SkeletonData& data);

}  // namespace engine
