#pragma once

#include <optional>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Engine/render/ShelfPacker.h"
#include "Engine/render/image/ImageCodec.h"

namespace engine {

class Texture2D;

// Small pictures share a few large textures, so that a screen full of them is drawn in a few batches rather than
// one for each picture.
class TextureAtlas {
public:
    // The sides of sheets, in pixels. The first is small, as the title needs little; later ones hold a busy scene.
    static constexpr int kFirstSheetSide = 1024;
    static constexpr int kSheetSide = 2048;
    // A picture with a longer side keeps a texture of its own.
    static constexpr int kLargestSide = 384;

    struct Slot {
        RefPtr<Texture2D> sheet;
        // Where the picture lies on the sheet, from (0, 0) to (1, 1).
        Rect uv;
        ShelfPacker::Box box;
    };

    static TextureAtlas* getInstance();

    // Copies premultiplied pixels onto a sheet, ringed by their own edge so that filtering stops at the edge as it
    // does for a texture alone. Nothing if they are too large.
    std::optional<Slot> place(const Bitmap& pixels);
    // The slot can be given to another picture once what was drawn so far has gone to GL.
    void release(Slot slot);
    // Everything drawn so far has gone to GL: released slots are free, and empty sheets but one are let go.
    void settle();

    std::size_t getSheetCount() const { return sheets.size(); }

private:
    struct Sheet {
        RefPtr<Texture2D> texture;
        ShelfPacker packer;
    };

    std::vector<Sheet> sheets;
    std::vector<Slot> released;
    // The pixels on their way to a sheet.
    Bitmap ringed;
};

}  // namespace engine
