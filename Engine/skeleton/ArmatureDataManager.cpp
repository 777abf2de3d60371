/*
 * Loads armature descriptions from files and keeps them by name for Armature::init. Each entry
 * remembers its file, which is how a whole file's armatures are removed together.
 */
#include "Engine/skeleton/ArmatureDataManager.h"

#include <algorithm>

#include "Engine/core/Immortal.h"
#include "Engine/skeleton/FigureReader.h"

namespace engine {
namespace {

ArmatureData readArmature(FigureReader& reader, const TextTree& source) {
    reader.expect(source, "armature", {"size"});
    ArmatureData armature{reader.fileName, reader.size(source, "size")};
    for (const TextTree& line : source.children) {
        reader.expect(line, "bone", {"at", "image", "opacity"});
        const std::string* image = line.find("image");
        // Clamped as a float, then cut to a whole number: 127.9 becomes 127, and 300 becomes 255.
        const float opacity = std::clamp(reader.number(line, "opacity", 255), 0.f, 255.f);
        armature.bones.push_back({line.word(1), reader.point(line, "at"), image ? *image : "", int(opacity)});
    }
    return armature;
}

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() { return &immortal<ArmatureDataManager>(); }

void ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    FigureReader reader;
    // Collected apart first, so that a failure anywhere in the file leaves the known armatures
    // untouched.
    std::map<std::string, ArmatureData> read;
    for (const TextTree& source : reader.open(file)) read[source.word(1)] = readArmature(reader, source);
    // merge does not replace: a name that is already known keeps its earlier data.
    if (!reader.failed()) armatures.merge(read);
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& file) {
    std::erase_if(armatures, [&](const auto& entry) { return entry.second.file == file; });
}

// The pointer stays valid while other files are added, but not after the armature's own file is
// removed.
const ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    const auto entry = armatures.find(name);
    return entry == armatures.end() ? nullptr : &entry->second;
}

}  // namespace engine
