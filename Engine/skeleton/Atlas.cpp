/*
 * Builds an atlas from a text file of page lines, loading each page's texture and recording where
 * its named pictures lie. Atlas::load walks the lines in order, so a folder line affects just the
 * pages after it. Mistakes gather in the FigureReader, and load asks about them once at its end.
 * Regions point back at their pages and callers get pointers to regions, which the deques keep
 * valid while more are appended.
 */
#include "Engine/skeleton/Atlas.h"

#include <algorithm>

#include "Engine/render/TextureCache.h"
#include "Engine/skeleton/FigureReader.h"

namespace engine {

std::unique_ptr<Atlas> Atlas::load(const std::string& file) {
    auto atlas = std::make_unique<Atlas>();
    FigureReader reader;
    // Keeps the last slash: "a/b/c.txt" gives "a/b/". Without a slash, npos plus one wraps to 0
    // and the folder is empty.
    std::string folder = file.substr(0, file.rfind('/') + 1);
    for (const TextTree& line : reader.open(file)) {
        if (line.word(0) == "page") {
            for (std::size_t index = 1; index < line.words.size(); ++index)
                atlas->readPage(reader, line, folder, line.words[index]);
        } else if (reader.expect(line, "folder", {})) {
            folder = line.word(1) + "/";
        }
    }
    if (atlas->pages.empty()) reader.fail({}, "there is no page");
    return reader.failed() ? nullptr : std::move(atlas);
}

void Atlas::readPage(FigureReader& reader, const TextTree& source, const std::string& folder, const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(folder + file);
    if (!texture) return reader.fail(source, "cannot load " + folder + file);
    AtlasPage& page = pages.emplace_back(AtlasPage{this, file, texture, texture->getContentSize()});

    const auto addRegion = [&](const std::string& name, const Rect& rect) -> AtlasRegion& {
        const auto [width, height] = page.size;
        const Rect uv(rect.minX() / width, rect.minY() / height, rect.size.width / width, rect.size.height / height);
        return regions.emplace_back(AtlasRegion{name, &page, rect, uv, rect.size});
    };
    // A page without region lines is a single picture, named after its file less the extension.
    if (source.children.empty()) addRegion(file.substr(0, file.rfind('.')), texture->getRect());
    for (const TextTree& line : source.children) {
        reader.expect(line, "region", {"rect", "whole", "offset"});
        // A missing or malformed rect becomes four zeros, so the indexing below stays in range and
        // the emptiness check then fails the line.
        const std::vector<float> rect = reader.numbers(line, "rect", 4).value_or(std::vector<float>(4));
        AtlasRegion& region = addRegion(line.word(1), {rect[0], rect[1], rect[2], rect[3]});
        region.untrimmedSize = reader.size(line, "whole", region.rect.size);
        region.offset = reader.point(line, "offset");
        if (region.rect.isEmpty() || Rect({}, region.untrimmedSize).isEmpty()) reader.fail(line, "the region is empty");
    }
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    const auto region = std::find_if(regions.rbegin(), regions.rend(), [&](const auto& r) { return r.name == name; });
    return region == regions.rend() ? nullptr : &*region;
}

}  // namespace engine
