// What a skeleton's slots show: pictures as triangles, which move with the bones.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/core/Transform.h"
#include "Engine/render/Texture2D.h"
#include "Engine/render/Vertex.h"

namespace engine {

struct AtlasRegion;

struct Attachment {
    virtual ~Attachment() = default;

    // Where a vertex goes, given how each bone has moved from its rest and which one carries the slot.
    virtual Vec2 place(std::size_t vertex, std::span<const Mat4> bones, int carrier) const {
        return transformPoint(bones[carrier], vertices[vertex].position);
    }

    RefPtr<Texture2D> texture;
    // In the figure's space, at rest.
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
};

// A stiff picture. Its vertices are the bottom left, top left, top right and bottom right corner.
struct RegionAttachment : Attachment {
    // `placement` takes the pixels of the untrimmed picture, counted from its top left, to the figure's space.
    RegionAttachment(const AtlasRegion& region, const Mat4& placement);

    // Shows that part of the texture.
    void setUVs(const Rect& uv);
};

// A picture cut into a grid.
struct MeshAttachment : Attachment {
    MeshAttachment(const AtlasRegion& region, const Mat4& placement, int columns, int rows);

    // Works out `uvs` from the three fields before it. What is drawn stays as it is.
    void updateUVs();

    Size pageSize;
    // The picture's bounds in shares of its page.
    Rect regionBounds;
    bool regionRotated = false;
    // For each vertex, its place in shares of the picture, and in shares of the page.
    std::vector<Vec2> regionUVs;
    std::vector<Vec2> uvs;
};

// A mesh that bends, because its vertices follow several bones.
struct WeightedMeshAttachment : MeshAttachment {
    using MeshAttachment::MeshAttachment;

    // Makes `bone` take over the vertices: not at all up to `from`, smoothly more along the way, wholly beyond `to`.
    void addPull(int bone, Vec2 from, Vec2 to);
    Vec2 place(std::size_t vertex, std::span<const Mat4> bones, int carrier) const override;

private:
    struct Pull {
        int bone;
        std::vector<float> weights;
    };
    std::vector<Pull> pulls;
};

}  // namespace engine
