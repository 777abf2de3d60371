#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/skeleton/Animation.h"
#include "Engine/skeleton/Atlas.h"
#include "Engine/skeleton/Attachment.h"

namespace engine {

// The place of the item of that name, or -1.
template <class Item>
int indexByName(const std::vector<Item>& items, std::string_view name) {
    const auto item = std::ranges::find(items, name, &Item::name);
    return item == items.end() ? -1 : static_cast<int>(item - items.begin());
}

// A layer of the figure, which shows one attachment or none.
struct Slot {
    void setToSetupPose() {
        attachment = restAttachment;
        alpha = 1;
    }

    std::string name;
    int bone = 0;
    Attachment* restAttachment = nullptr;
    float restOpacity = 255;

    // These two are for code to change. An animation may show another attachment meanwhile, and may fade it further.
    Attachment* attachment = nullptr;
    float alpha = 1;
};

// A set of attachments, by slot index and name. A slot's first attachment is named like the slot.
struct SkeletonSkin {
    Attachment* getAttachment(int slot, const std::string& attachmentName) const {
        const auto entry = attachments.find({slot, attachmentName});
        return entry == attachments.end() ? nullptr : entry->second.get();
    }

    std::string name;
    std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>> attachments;
};

// All that a skeleton's two files hold. Every figure has its own, so changing one never changes another.
struct SkeletonData {
    struct Joint {
        std::string name;
        // Always an earlier bone; the root is its own.
        int parent = 0;
        Vec2 position;
    };

    // Null, after a log line, if a file is missing or malformed.
    static std::unique_ptr<SkeletonData> load(const std::string& skeletonFile, const std::string& atlasFile);

    std::string file;
    std::unique_ptr<Atlas> atlas;
    std::vector<Joint> bones;
    // From back to front.
    std::vector<Slot> slots;
    // The first, "default", holds the pictures that the slots themselves name.
    std::vector<SkeletonSkin> skins;
    std::vector<Animation> animations;
};

}  // namespace engine
