#include "Engine/render/TextureCache.h"

#include <malloc.h>

#include "Engine/core/Immortal.h"
#include "Engine/render/Image.h"
#include "Engine/storage/FileUtils.h"

namespace engine {

TextureCache* TextureCache::getInstance() { return &immortal<TextureCache>(); }

Texture2D* TextureCache::addImage(const std::string& file) {
    const std::string path = file.empty() ? file : FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) return nullptr;
    if (const auto found = textures.find(path); found != textures.end()) return found->second;

    std::optional<Bitmap> pixels = loadBitmap(path);
    if (!pixels) return nullptr;
    pixels->premultiply();
    return textures[path] = makeRef<Texture2D>(std::move(*pixels), file);
}

void TextureCache::removeTextureForKey(const std::string& file) {
    std::erase_if(textures,
                  [&](const auto& entry) { return entry.first == file || entry.second->getFileName() == file; });
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::shrink() {
    removeUnusedTextures();
    malloc_trim(0);
}

std::size_t TextureCache::getBytes() const {
    std::size_t bytes = 0;
    for (const auto& [path, texture] : textures) bytes += texture->getBytes();
    return bytes;
}

}  // namespace engine
