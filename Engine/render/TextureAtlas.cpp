/*
 * Packs small pictures onto shared square textures and hands out slots that say where they lie.
 * place() rings a picture with copies of its edge pixels and uploads it into a box found by a
 * sheet's packer. A released slot only joins a list; settle() later gives its box back, so that no
 * new picture overwrites pixels which draws not yet sent to GL still need.
 */
#include "Engine/render/TextureAtlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "Engine/core/Immortal.h"
#include "Engine/render/Texture2D.h"

namespace engine {
namespace {

// The ring of edge pixels around each picture.
constexpr int kBorder = 1;

// Copies the pixels into `out` with their outermost rows and columns repeated once more on every side.
void ring(const Bitmap& pixels, Bitmap& out) {
    out.width = pixels.width + 2 * kBorder;
    out.height = pixels.height + 2 * kBorder;
    out.bytes.resize(std::size_t{4} * out.width * out.height);
    for (int y = 0; y < out.height; ++y) {
        // Clamping repeats the edge: for a picture 3 wide, x from 0 to 4 reads columns 0, 0, 1, 2,
        // 2.
        const int fromY = std::clamp(y - kBorder, 0, pixels.height - 1);
        for (int x = 0; x < out.width; ++x) {
            const int fromX = std::clamp(x - kBorder, 0, pixels.width - 1);
            std::memcpy(&out.bytes[4 * (std::size_t(y) * out.width + x)],
                        &pixels.bytes[4 * (std::size_t(fromY) * pixels.width + fromX)], 4);
        }
    }
}

}  // namespace

TextureAtlas* TextureAtlas::getInstance() { return &immortal<TextureAtlas>(); }

std::optional<TextureAtlas::Slot> TextureAtlas::place(const Bitmap& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.width > kLargestSide || pixels.height > kLargestSide) {
        return std::nullopt;
    }
    const int width = pixels.width + 2 * kBorder;
    const int height = pixels.height + 2 * kBorder;
    std::optional<ShelfPacker::Box> box;
    Sheet* home = nullptr;
    for (Sheet& sheet : sheets) {
        if ((box = sheet.packer.take(width, height))) {
            home = &sheet;
            break;
        }
    }
    if (!home) {
        const int side = sheets.empty() ? kFirstSheetSide : kSheetSide;
        home = &sheets.emplace_back(makeRef<Texture2D>(side, side), ShelfPacker(side));
        // The largest ringed box is 384 + 2 = 386 pixels a side, well inside the smallest new
        // sheet of 1024.
        box = home->packer.take(width, height);
    }

    ring(pixels, ringed);
    home->texture->bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, box->x, box->y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, ringed.bytes.data());

    const float side = home->texture->getPixelsWide();
    // The ring is left out: a box at x = 10 on a sheet of 1024 has its uv start at 11 / 1024.
    const Rect uv((box->x + kBorder) / side, (box->y + kBorder) / side, pixels.width / side, pixels.height / side);
    return Slot{home->texture, uv, *box};
}

void TextureAtlas::release(Slot slot) { released.push_back(std::move(slot)); }

void TextureAtlas::settle() {
    if (released.empty()) return;
    for (const Slot& slot : released) {
        const auto sheet =
            std::ranges::find_if(sheets, [&](const Sheet& s) { return s.texture.get() == slot.sheet.get(); });
        if (sheet != sheets.end()) sheet->packer.give(slot.box);
    }
    released.clear();
    // One empty sheet is kept for the next scene's pictures.
    bool spareKept = false;
    // exchange() returns the old flag, so the first empty sheet gets false and stays, and later
    // ones get true and go.
    std::erase_if(sheets, [&](const Sheet& sheet) { return sheet.packer.isEmpty() && std::exchange(spareKept, true); });
}

}  // namespace engine
