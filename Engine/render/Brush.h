#pragma once

#include <cstdint>

#include "Engine/render/BlendFunc.h"
#include "Engine/render/GLProgram.h"

namespace engine {

// Each level of clipping owns one bit of the stencil buffer, which is clear whenever that level is not in use.
struct StencilUse {
    // When not 0, this bit is written, and no colour.
    std::uint8_t writes = 0;
    // Otherwise these bits are tested.
    std::uint8_t tests = 0;
    // What is written, or must be found.
    std::uint8_t value = 0;
    // Texels with no more alpha than this are not written.
    float alphaThreshold = 0;

    bool operator==(const StencilUse&) const = default;
};

// All the GL state of a batch.
struct Brush {
    RefPtr<Texture2D> texture;
    GLProgram* program = nullptr;
    BlendFunc blend;
    // In whole pixels.
    Rect scissor;
    StencilUse stencil;

    bool operator==(const Brush& other) const;
    void apply() const;
};

}  // namespace engine
