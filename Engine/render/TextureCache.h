#pragma once

#include <string>
#include <unordered_map>

#include "Engine/render/Texture2D.h"

namespace engine {

// Loads each picture file once. Files are given by asset name or by full path.
class TextureCache {
public:
    static TextureCache* getInstance();

    // Null if the file is missing or damaged. A large asset is taken on trust and decoded in the background, so that
    // a scene's pictures load side by side.
    Texture2D* addImage(const std::string& file);

    // Whoever still holds a removed texture keeps it; the next addImage() reads the file again.
    void removeTextureForKey(const std::string& file);
    void removeAllTextures() { textures.clear(); }
    // Removes those that nothing else holds.
    void removeUnusedTextures();
    // The same, but only when textures have outgrown their share of memory. It is for the end of a frame, when no
    // texture is still on its way to an owner.
    void keepWithinBudget();
    // The same, and gives the memory back to the system. Too slow for a busy frame.
    void shrink();

    std::size_t getBytes() const;

private:
    std::unordered_map<std::string, RefPtr<Texture2D>> textures;
};

}  // namespace engine
