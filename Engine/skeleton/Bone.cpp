/*
 * Keeps a bone's numbered displays and swaps the chosen one in as its child, holding a reference
 * to the shown display until it has been removed.
 */
#include "Engine/skeleton/Bone.h"

#include "Engine/skeleton/Armature.h"

namespace engine {

void Bone::addDisplay(Node* display, int index) {
    displays[index] = display;
    // Relies on `force` being true by default: the index is unchanged, but the node behind it is
    // new.
    if (index == displayIndex) changeDisplayWithIndex(index);
}

void Bone::changeDisplayWithIndex(int index, bool force) {
    if (index == displayIndex && !force) return;
    displayIndex = index;
    const auto entry = displays.find(index);
    Node* next = entry == displays.end() ? nullptr : entry->second.get();
    if (next == shown) return;
    removeChild(shown, false);
    shown = next;
    addChild(next);
}

Armature* Bone::getArmature() const { return dynamic_cast<Armature*>(getParent()); }

}  // namespace engine
