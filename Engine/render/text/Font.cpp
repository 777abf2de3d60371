/*
 * Measures characters and renders them to masks with FreeType. A character is looked up once, in
 * the first face that has it, and its advance is kept as a share of the font size, so one entry
 * serves all sizes. Masks are rendered on demand and cached by character, size, outline and
 * rounded shift. The faces and the stroker are changed by rendering and no lock guards them, so
 * calls must not overlap.
 */
#include "Engine/render/text/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "Engine/core/Log.h"

namespace engine {
namespace {

// The order in the table is the order of search: a later face supplies what the earlier ones lack.
struct FaceFile {
    const char* path;
    float extraWeight;  // of the font size
};

// The Chinese face has no bold cut, so it is thickened to stand beside the Latin one.
constexpr std::array<FaceFile, 2> kFaceFiles = {{
    {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", 0.012f},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0.022f},
}};

constexpr size_t kMaxMaskBytes = 4 << 20;
constexpr int kShiftSteps = 4;
// FreeType measures in 64ths of a pixel: 1.5 pixels are 96 units.
constexpr int kUnitsPerPixel = 64;

FT_Pos toUnits(float pixels) { return std::lround(pixels * kUnitsPerPixel); }

}  // namespace

struct Font::Faces {
    struct Glyph {
        FT_Face face = nullptr;
        FT_UInt index = 0;
        float advance = 0;
        float extraWeight = 0;
    };

    FT_Library library = nullptr;
    FT_Stroker stroker = nullptr;
    std::array<FT_Face, kFaceFiles.size()> loaded{};
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::tuple<char32_t, FT_Pos, FT_Pos, FT_Pos>, GlyphMask> masks;
    size_t maskBytes = 0;

    // A character that no face has keeps an entry with a null face, so the search is not repeated;
    // its advance is 0 and its mask empty.
    const Glyph& find(char32_t character) {
        auto [entry, isNew] = glyphs.try_emplace(character);
        for (size_t i = 0; isNew && i < loaded.size(); ++i) {
            // Index 0 is FreeType's mark for a missing glyph, and stands here for a face that did
            // not load as well.
            const FT_UInt index = loaded[i] ? FT_Get_Char_Index(loaded[i], character) : 0;
            if (index == 0) continue;
            FT_Fixed advance = 0;
            // Unscaled font units: 600 in a face with 1000 to the em becomes 0.6 of the size.
            FT_Get_Advance(loaded[i], index, FT_LOAD_NO_SCALE, &advance);
            entry->second = {loaded[i], index, float(advance) / loaded[i]->units_per_EM, kFaceFiles[i].extraWeight};
            break;
        }
        return entry->second;
    }

    GlyphMask render(const Glyph& glyph, FT_Pos size, FT_Pos outline, FT_Pos shift) {
        constexpr int kOnePixelAPoint = 72;
        // The size is set anew each time, because the face is shared by all sizes. At 72 dots an
        // inch a point is one pixel.
        if (!glyph.face || FT_Set_Char_Size(glyph.face, 0, size, kOnePixelAPoint, kOnePixelAPoint) ||
            FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
            return {};
        }
        FT_Outline* shape = &glyph.face->glyph->outline;
        const FT_Pos weight = std::lround(size * glyph.extraWeight);
        FT_Outline_Embolden(shape, weight);
        // Thickening adds the weight on one side, so half is taken back to keep the glyph centred.
        // At 40 pixels a weight of 0.022 is 56 units, and the shape moves back by 28.
        FT_Outline_Translate(shape, shift - weight / 2, -weight / 2);

        FT_Glyph copy = nullptr;
        if (FT_Get_Glyph(glyph.face->glyph, &copy)) return {};
        if (outline > 0) {
            FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Replaces the copy with the stroke alone, which reaches `outline` to either side of
            // the glyph's edge.
            FT_Glyph_Stroke(&copy, stroker, true);
        }
        GlyphMask mask;
        // On success the old copy is freed and replaced by the bitmap; on failure it stays. Either
        // way one FT_Done_Glyph() below is enough.
        if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
            const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(copy);
            mask = {drawn->left, drawn->top, int(drawn->bitmap.width), int(drawn->bitmap.rows), {}};
            for (int y = 0; y < mask.height; ++y) {
                // Rows may be padded, so they are found by pitch and copied without the padding.
                const uint8_t* row = drawn->bitmap.buffer + y * drawn->bitmap.pitch;
                mask.ink.insert(mask.ink.end(), row, row + mask.width);
            }
        }
        FT_Done_Glyph(copy);
        return mask;
    }
};

Font& Font::get() {
    static Font font;
    return font;
}

Font::Font() : faces(std::make_unique<Faces>()) {
    FT_Init_FreeType(&faces->library);
    FT_Stroker_New(faces->library, &faces->stroker);
    for (size_t i = 0; i < kFaceFiles.size(); ++i) {
        // A face that fails to load stays null, and find() passes over it.
        if (FT_New_Face(faces->library, kFaceFiles[i].path, 0, &faces->loaded[i])) {
            logError("Cannot load the font {}", kFaceFiles[i].path);
        }
    }
}

Font::~Font() {
    // The stroker goes before its library, which takes the faces with it.
    FT_Stroker_Done(faces->stroker);
    FT_Done_FreeType(faces->library);
}

float Font::advance(char32_t character) { return faces->find(character).advance; }

float Font::kerning(char32_t left, char32_t right) {
    const auto& first = faces->find(left);
    const auto& second = faces->find(right);
    // Kerning pairs exist within one face, so characters from different faces get none.
    if (!first.face || first.face != second.face) return 0;
    FT_Vector distance{};
    FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &distance);
    return float(distance.x) / first.face->units_per_EM;
}

// The reference holds until a later call empties the cache, so use or copy the mask before asking
// for more.
const GlyphMask& Font::mask(char32_t character, float size, float outline, float shift) {
    // Tested before the insertion, so a call cannot drop the mask it is about to return; the total
    // may pass the limit by one mask.
    if (faces->maskBytes > kMaxMaskBytes) {
        faces->masks.clear();
        faces->maskBytes = 0;
    }
    // Rounding down to quarter pixels limits the variants of a glyph to cache: 0.3 becomes 0.25,
    // or 16 units.
    const FT_Pos shiftUnits = toUnits(std::floor(shift * kShiftSteps) / kShiftSteps);
    auto [entry, isNew] = faces->masks.try_emplace({character, toUnits(size), toUnits(outline), shiftUnits});
    if (isNew) {
        entry->second = faces->render(faces->find(character), toUnits(size), toUnits(outline), shiftUnits);
        faces->maskBytes += entry->second.ink.size();
    }
    return entry->second;
}

}  // namespace engine
