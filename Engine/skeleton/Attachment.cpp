/*
 * Turns an atlas region into textured triangles at rest and works out where their vertices go once
 * bones have moved. Each vertex comes from makeVertex, which maps one pair of shares, 0 to 1
 * across and down the stored picture, to both a position and a texture coordinate. Pulls are
 * weighed against those rest positions, so they are added after construction.
 */
#include "Engine/skeleton/Attachment.h"

#include <algorithm>

#include "Engine/action/Easing.h"
#include "Engine/skeleton/Atlas.h"

namespace engine {
namespace {

// The order of RegionAttachment's vertices; setUVs counts on it to match corners by index.
constexpr Vec2 kCorners[] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};

Vec2 pointIn(const Rect& rect, Vec2 shares) {
    return rect.origin + Vec2(shares.x * rect.size.width, shares.y * rect.size.height);
}

// The offset puts the stored part back into the whole picture: with offset (10, 20) and a stored
// size of 50 by 40, shares (1, 1) mean pixel (60, 60) before `placement`.
Vertex makeVertex(const AtlasRegion& region, const Mat4& placement, Vec2 shares) {
    return {transformPoint(placement, pointIn({region.offset, region.rect.size}, shares)), pointIn(region.uv, shares)};
}

}  // namespace

RegionAttachment::RegionAttachment(const AtlasRegion& region, const Mat4& placement) {
    texture = region.page->texture;
    for (const Vec2 corner : kCorners) vertices.push_back(makeVertex(region, placement, corner));
    indices = {0, 1, 2, 2, 3, 0};
}

void RegionAttachment::setUVs(const Rect& uv) {
    for (std::size_t index = 0; index < vertices.size(); ++index) vertices[index].uv = pointIn(uv, kCorners[index]);
}

// Both counts must be at least 1, as they are divisors; SkeletonReader clamps them.
MeshAttachment::MeshAttachment(const AtlasRegion& region, const Mat4& placement, int columns, int rows)
    : pageSize(region.page->size), regionBounds(region.uv), regionRotated(region.rotated) {
    texture = region.page->texture;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const int here = row * (columns + 1) + column;
            const int below = here + columns + 1;
            regionUVs.emplace_back(float(column) / columns, float(row) / rows);
            vertices.push_back(makeVertex(region, placement, regionUVs.back()));
            if (row == rows || column == columns) continue;
            // Two triangles for a cell. With two columns the first cell has `here` 0 and `below`
            // 3, which gives 3, 0, 1 and 1, 4, 3.
            for (const int index : {below, here, here + 1, here + 1, below + 1, below}) indices.push_back(index);
        }
    }
    updateUVs();
}

void MeshAttachment::updateUVs() {
    Rect bounds = regionBounds;
    if (regionRotated) std::swap(bounds.size.width, bounds.size.height);
    uvs.clear();
    for (const Vec2 shares : regionUVs) uvs.push_back(pointIn(bounds, shares));
}

void WeightedMeshAttachment::addPull(int bone, Vec2 from, Vec2 to) {
    Pull& pull = pulls.emplace_back(Pull{bone});
    const Vec2 way = to - from;
    for (const Vertex& vertex : vertices) {
        // `from` and `to` must differ, or this divides by zero. From (0, 0) to (0, 100), a vertex
        // at (30, 25) is 0.25 along.
        const float along = (vertex.position - from).dot(way) / way.dot(way);
        pull.weights.push_back(ease::sineInOut(std::clamp(along, 0.f, 1.f)));
    }
}

// Pulls mix in the order they were added, each starting from the result so far, so a later pull of
// weight 1 hides the earlier ones.
Vec2 WeightedMeshAttachment::place(std::size_t vertex, std::span<const Mat4> bones, int carrier) const {
    Vec2 point = Attachment::place(vertex, bones, carrier);
    for (const Pull& pull : pulls)
        point = mix(point, Attachment::place(vertex, bones, pull.bone), pull.weights[vertex]);
    return point;
}

}  // namespace engine
