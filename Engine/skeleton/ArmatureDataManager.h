#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/core/Geometry.h"

namespace engine {

struct ArmatureData {
    struct BoneData {
        std::string name;
        Vec2 position;
        // Empty for a bone that starts with no picture.
        std::string image;
        int opacity = 255;
    };

    std::string file;
    Size size;
    // From back to front.
    std::vector<BoneData> bones;
};

// The armatures that can be created, by name.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();

    // Reads the armatures of a file. One that is missing or malformed is logged and adds none.
    void addArmatureFileInfo(const std::string& file);
    // Armatures that were already created from the file are not affected.
    void removeArmatureFileInfo(const std::string& file);

    // Null for an unknown name.
    const ArmatureData* getArmatureData(const std::string& name) const;

private:
    std::map<std::string, ArmatureData> armatures;
};

}  // namespace engine
