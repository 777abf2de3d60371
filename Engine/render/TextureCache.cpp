/*
 * Keeps one texture for each resolved path and loads it at the first request. Large assets go to
 * the texture still encoded, while other files are decoded and premultiplied before addImage()
 * returns. The map holds a reference of its own to each texture, and the clean-up methods rely on
 * that to tell which are unused.
 */
#include "Engine/render/TextureCache.h"

#include <malloc.h>

#include "Engine/core/Immortal.h"
#include "Engine/render/Image.h"
#include "Engine/storage/FileUtils.h"

namespace engine {
namespace {

// Well above what the fullest screen holds.
constexpr std::size_t kBudgetBytes = 64 << 20;
// A smaller picture is decoded in little more time than a thread takes to start.
constexpr unsigned kFewestPixelsForAThread = 64 * 64;

// Null means either too small or not measurable. addImage() then falls back on loadNow(), which
// reads the file again and settles whether it can be used.
RefPtr<Texture2D> startLoading(const std::string& path, const std::string& file) {
    std::optional<std::string> bytes = FileUtils::getInstance()->readFile(path, codec::mostFileBytes(kMaxImageSide));
    const std::optional<codec::Dimensions> size = bytes ? codec::measure(*bytes) : std::nullopt;
    if (!size || size->width * size->height < kFewestPixelsForAThread) return nullptr;
    return makeRef<Texture2D>(std::move(*bytes), *size, file);
}

RefPtr<Texture2D> loadNow(const std::string& path, const std::string& file) {
    std::optional<Bitmap> pixels = loadBitmap(path);
    if (!pixels) return nullptr;
    pixels->premultiply();
    return makeRef<Texture2D>(std::move(*pixels), file);
}

}  // namespace

TextureCache* TextureCache::getInstance() { return &immortal<TextureCache>(); }

Texture2D* TextureCache::addImage(const std::string& file) {
    const std::string path = file.empty() ? file : FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) return nullptr;
    if (const auto found = textures.find(path); found != textures.end()) return found->second;

    // A path equal to the given name is not taken for an asset: it is decoded at once and not
    // allowed to share.
    const bool isAsset = path != file;
    RefPtr<Texture2D> texture = isAsset ? startLoading(path, file) : nullptr;
    if (!texture) texture = loadNow(path, file);
    if (!texture) return nullptr;
    // Assets stay where they are, so a shared picture can be read again.
    if (isAsset) texture->allowSharing(path);
    textures[path] = texture;
    return texture;
}

void TextureCache::removeTextureForKey(const std::string& file) {
    // Matches the resolved path as well as the name the texture was made with.
    std::erase_if(textures,
                  [&](const auto& entry) { return entry.first == file || entry.second->getFileName() == file; });
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference.
    std::erase_if(textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::shrink() {
    removeUnusedTextures();
    malloc_trim(0);
}

void TextureCache::keepWithinBudget() {
    // Once over budget, all unused textures go, not just enough of them to fit.
    if (Texture2D::getLiveBytes() > kBudgetBytes) removeUnusedTextures();
}

std::size_t TextureCache::getBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, texture] : textures) bytes += texture->getBytes();
    return bytes;
}

}  // namespace engine
