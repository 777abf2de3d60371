#pragma once

#include <string>
#include <vector>

#include "Engine/core/Ref.h"

namespace engine {
class Texture2D;
}

// An accepted order, which has a customer's name, or a served cake, which has a picture.
struct TaskResult {
    TaskResult(int cakeId, std::vector<int> decorations) : cakeId(cakeId), decorations(std::move(decorations)) {}

    int cakeId;
    std::vector<int> decorations;
    engine::RefPtr<engine::Texture2D> picture;
    std::string npcName;
};
