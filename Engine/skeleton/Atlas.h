#pragma once

#include <deque>
#include <memory>
#include <string>

#include "Engine/render/Texture2D.h"

namespace engine {

class Atlas;
class FigureReader;
struct TextTree;

struct AtlasPage {
    Atlas* atlas = nullptr;
    std::string name;
    RefPtr<Texture2D> texture;
    Size size;
};

// One picture on a page.
struct AtlasRegion {
    std::string name;
    AtlasPage* page = nullptr;
    // In pixels from the page's top left, and the same in shares of the page.
    Rect rect;
    Rect uv;
    // A picture may be stored without its empty margins: its whole size, and how far in the stored part begins.
    Size untrimmedSize;
    Vec2 offset;
    bool rotated = false;
};

// The named pictures of a skeleton.
class Atlas {
public:
    // Null, after a log line, if the file or one of its pages cannot be read.
    static std::unique_ptr<Atlas> load(const std::string& file);

    // Every atlas has a page.
    const AtlasPage& getFirstPage() const { return pages.front(); }
    // Null for an unknown name. Of two pictures with one name, the later counts.
    const AtlasRegion* findRegion(std::string_view name) const;

private:
    void readPage(FigureReader& reader, const TextTree& source, const std::string& folder, const std::string& file);

    std::deque<AtlasPage> pages;
    std::deque<AtlasRegion> regions;
};

}  // namespace engine
