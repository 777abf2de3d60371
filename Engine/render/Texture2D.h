#pragma once

#include <memory>
#include <string>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Engine/render/TextureAtlas.h"
#include "Engine/render/image/Coverage.h"
#include "Engine/render/image/ImageCodec.h"

namespace engine {

class Image;

// A picture ready to be drawn: premultiplied, one pixel a point, clamped at its edges. It reaches OpenGL when it is
// first drawn. Files come through the TextureCache.
class Texture2D : public Ref {
public:
    // Null for a null image.
    static Texture2D* createWithImage(const Image* image);
    // Read at once and kept by no cache, for a picture that the game itself writes and replaces. Null as for
    // Image::createWithFile().
    static Texture2D* createWithFile(const std::string& path, int maxSide = kMaxImageSide);

    explicit Texture2D(Bitmap premultipliedPixels, std::string fileName = {});
    // Decodes the file on another thread, and waits for that when it is first drawn. If the file then proves damaged,
    // it logs a line and stays blank.
    Texture2D(std::string fileBytes, codec::Dimensions size, std::string fileName);
    // A texture to be drawn into. Its rows run bottom-up.
    Texture2D(int width, int height);
    ~Texture2D() override;

    // The memory of all textures alive, cached or not.
    static std::size_t getLiveBytes();

    int getPixelsWide() const { return width; }
    Size getContentSize() const { return Size(width, height); }
    Rect getRect() const { return {{}, getContentSize()}; }
    std::size_t getBytes() const { return std::size_t{4} * width * height; }
    // The name by which it was first asked for; empty if it came from no file.
    const std::string& getFileName() const { return fileName; }
    const Coverage& getCoverage();

    // Linear filtering, which is the default, or point sampling.
    void setAntiAliased(bool value) { antiAliased = value; }

    // Lets a small picture share a sheet with others when it is drawn. Should it later be needed alone, it is read
    // again from `file`.
    void allowSharing(std::string file) { sourceFile = std::move(file); }

    // What the standard programs sample to draw it: the picture itself, or the part of a shared sheet that holds it.
    struct Placement {
        Texture2D* texture;
        // From (0, 0) to (1, 1).
        Rect uv;
    };
    Placement placeForDrawing();

    // Binds it to the active texture unit and gives its GL name. Everything it holds is in that texture, to be
    // sampled from (0, 0) to (1, 1).
    unsigned bind();

private:
    struct Decoding;

    void awaitPixels();
    void holdBytes(bool held);

    int width;
    int height;
    std::string fileName;
    Coverage coverage;
    Bitmap pixelsToUpload;
    std::unique_ptr<Decoding> decoding;
    unsigned name = 0;
    std::string sourceFile;
    std::optional<TextureAtlas::Slot> slot;
    bool bytesHeld = false;
    bool antiAliased = true;
    std::optional<bool> antiAliasedInGL;
};

}  // namespace engine
