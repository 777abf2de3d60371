#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Color.h"
#include "Engine/render/Texture2D.h"

namespace engine {

// A particle file. Content/README.md explains the keys, which are the names of these fields.
struct ParticleRecipe {
    struct Range {
        float low = 0;
        float high = 0;

        float pick() const;
    };

    static std::optional<ParticleRecipe> load(const std::string& file);

    RefPtr<Texture2D> image;
    int burst = 0;
    float rate = 0;
    // Nothing means for ever.
    std::optional<float> duration;
    Range life{1, 1};
    Range x;
    Range y;
    Range angle{0, 360};
    Range speed;
    Range size;
    Range turn;
    Range spin;
    float gravity = 0;
    float drag = 0;
    float endScale = 1;
    std::vector<Color3B> colors{kWhite};
    bool additive = false;
};

}  // namespace engine
