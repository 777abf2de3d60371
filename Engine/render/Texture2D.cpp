/*
 * Carries a picture from decoded pixels to OpenGL. The pixels wait in memory until the first draw,
 * when placeForDrawing() may move them to a shared sheet or bind() uploads them to a texture of
 * their own. Whatever reads the coverage or the pixels calls awaitPixels() first, since a
 * background decode may still be running.
 */
#include "Engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <future>

#include "Engine/core/Log.h"
#include "Engine/render/Image.h"

namespace engine {
namespace {

std::size_t liveBytes = 0;

struct Decoded {
    Coverage coverage;
    Bitmap pixels;
};

std::optional<Decoded> decodeForDrawing(std::string fileBytes) {
    std::optional<Bitmap> pixels = codec::decode(fileBytes);
    if (!pixels) return std::nullopt;
    pixels->premultiply();
    // Braces evaluate from left to right, so the coverage is measured before the pixels are moved
    // away; the order of Decoded's fields matters.
    return Decoded{Coverage::of(*pixels), std::move(*pixels)};
}

}  // namespace

// The future comes from std::async, so destroying a texture whose decoding is still running waits
// for that thread.
struct Texture2D::Decoding {
    std::future<std::optional<Decoded>> result;
};

Texture2D* Texture2D::createWithImage(const Image* image) {
    if (!image) return nullptr;
    Bitmap pixels = image->getBitmap();
    pixels.premultiply();
    return construct<Texture2D>(std::move(pixels));
}

Texture2D* Texture2D::createWithFile(const std::string& path, int maxSide) {
    std::optional<Bitmap> pixels = loadBitmap(path, maxSide);
    if (!pixels) return nullptr;
    pixels->premultiply();
    return construct<Texture2D>(std::move(*pixels), path);
}

// Relies on the members' declaration order: size and coverage are read from the bitmap before
// pixelsToUpload takes it.
Texture2D::Texture2D(Bitmap premultipliedPixels, std::string fileName)
    : width(premultipliedPixels.width),
      height(premultipliedPixels.height),
      fileName(std::move(fileName)),
      coverage(Coverage::of(premultipliedPixels)),
      pixelsToUpload(std::move(premultipliedPixels)) {
    holdBytes(true);
}

Texture2D::Texture2D(std::string fileBytes, codec::Dimensions size, std::string fileName)
    : width(size.width), height(size.height), fileName(std::move(fileName)), decoding(std::make_unique<Decoding>()) {
    // Deferred only where no thread can be had.
    decoding->result = std::async(std::launch::async | std::launch::deferred, decodeForDrawing, std::move(fileBytes));
    holdBytes(true);
}

// What will be drawn into it is unknown, so the coverage is the whole area. With no pixels to
// upload, bind() only allocates the storage.
Texture2D::Texture2D(int width, int height)
    : width(width), height(height), coverage(Coverage::whole(getContentSize())) {
    holdBytes(true);
}

Texture2D::~Texture2D() {
    holdBytes(false);
    if (name) glDeleteTextures(1, &name);
    if (slot) TextureAtlas::getInstance()->release(std::move(*slot));
}

// Repeating a state changes nothing, so a texture is never counted twice, nor subtracted twice
// when it dies after moving to a sheet.
void Texture2D::holdBytes(bool held) {
    if (held == bytesHeld) return;
    bytesHeld = held;
    held ? liveBytes += getBytes() : liveBytes -= getBytes();
}

std::size_t Texture2D::getLiveBytes() { return liveBytes; }

void Texture2D::awaitPixels() {
    if (!decoding) return;
    // Clears `decoding` as it takes the result, because a future can be read only once.
    std::optional<Decoded> decoded = std::exchange(decoding, nullptr)->result.get();
    if (!decoded) logError("{}: not a whole PNG or JPEG picture", fileName);
    coverage = decoded ? std::move(decoded->coverage) : Coverage();
    pixelsToUpload = decoded ? std::move(decoded->pixels) : Bitmap(width, height);
}

const Coverage& Texture2D::getCoverage() {
    awaitPixels();
    return coverage;
}

Texture2D::Placement Texture2D::placeForDrawing() {
    awaitPixels();
    // Sharing needs a file to read again, no GL texture yet, and pixels still in memory.
    const bool mayShare = !sourceFile.empty() && name == 0 && !pixelsToUpload.bytes.empty();
    if (!slot && mayShare && (slot = TextureAtlas::getInstance()->place(pixelsToUpload))) {
        pixelsToUpload = {};
        holdBytes(false);
    }
    // A sheet is always filtered.
    if (slot && antiAliased) return {slot->sheet.get(), slot->uv};
    return {this, {0, 0, 1, 1}};
}

unsigned Texture2D::bind() {
    awaitPixels();
    const bool isNew = name == 0;
    // The pixels went to the sheet, so a texture of its own needs them from the file again. If
    // that fails or the size has changed, a blank picture of the old size is used.
    if (isNew && slot) {
        std::optional<Bitmap> again = loadBitmap(sourceFile);
        if (!again || again->width != width || again->height != height) {
            logError("{}: cannot be read again", fileName);
            again = Bitmap(width, height);
        }
        again->premultiply();
        pixelsToUpload = std::move(*again);
        holdBytes(true);
    }
    if (isNew) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    if (isNew) {
        // Taken out of the member, so the copy in memory is freed after the upload.
        const Bitmap pixels = std::exchange(pixelsToUpload, {});
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.bytes.empty() ? nullptr : pixels.bytes.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Empty before the first bind, so the filters are set then in any case; OpenGL's default
    // expects mipmaps, which are not made here. Later changes by setAntiAliased() take effect at
    // the next bind.
    if (std::exchange(antiAliasedInGL, antiAliased) != antiAliased) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, antiAliased ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, antiAliased ? GL_LINEAR : GL_NEAREST);
    }
    return name;
}

}  // namespace engine
