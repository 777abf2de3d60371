/*
 * Reads PNG and JPEG files into pixels and writes pixels back out. Loading from a file first caps
 * its length by the side allowed, then checks the header, then decodes in full. A failure travels
 * up as an empty optional and ends as null at the Image factories. Saving picks the encoder from
 * the path's ending.
 */
#include "Engine/render/Image.h"

#include <strings.h>

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/storage/FileUtils.h"

namespace engine {
namespace {

std::optional<Bitmap> decodeOrLog(std::string_view bytes, const std::string& name, int maxSide) {
    // Read from the header, so that a picture too large for its use costs nothing, even when it is cut short.
    const std::optional<codec::Dimensions> size = codec::readSize(bytes);
    // A header that cannot be read passes this check; decode() then has the last word, and a
    // failure there logs the other message.
    if (size && std::max(size->width, size->height) > static_cast<unsigned>(maxSide)) {
        logError("{}: a picture of {} by {} pixels is larger than any that belongs here", name, size->width,
                 size->height);
        return std::nullopt;
    }
    std::optional<Bitmap> bitmap = codec::decode(bytes, maxSide);
    if (!bitmap) logError("{}: not a whole PNG or JPEG picture", name);
    return bitmap;
}

std::optional<std::string> readPicture(const std::string& file, int maxSide) {
    return FileUtils::getInstance()->readFile(file, codec::mostFileBytes(maxSide));
}

bool hasJpegName(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    // The last dot decides, in upper or lower case: a.b.JPG counts, while a.jpg.png and a name
    // without a dot do not.
    return dot != path.npos && (strcasecmp(&path[dot], ".jpg") == 0 || strcasecmp(&path[dot], ".jpeg") == 0);
}

}  // namespace

std::optional<Bitmap> loadBitmap(const std::string& file, int maxSide) {
    const std::optional<std::string> bytes = readPicture(file, maxSide);
    return bytes ? decodeOrLog(*bytes, file, maxSide) : std::nullopt;
}

bool saveBitmap(const Bitmap& bitmap, const std::string& path, bool toRGB) {
    // toRGB matters to PNG alone, whose encoder takes it negated; JPEG ignores it.
    const auto bytes = hasJpegName(path) ? codec::encodeJpeg(bitmap) : codec::encodePng(bitmap, !toRGB);
    if (!bytes) logError("{}: the picture cannot be encoded", path);
    // A failed encoding stops here, before the file at the path is touched.
    return bytes && FileUtils::writeFile(path, *bytes);
}

Image* Image::createWithFile(const std::string& file, int maxSide) {
    const std::optional<std::string> bytes = readPicture(file, maxSide);
    return bytes ? createWithData(*bytes, file, maxSide) : nullptr;
}

Image* Image::createWithData(std::string_view bytes, const std::string& nameForLog, int maxSide) {
    std::optional<Bitmap> bitmap = decodeOrLog(bytes, nameForLog, maxSide);
    return bitmap ? construct<Image>(std::move(*bitmap), codec::isJpeg(bytes)) : nullptr;
}

Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return {};
    const std::uint8_t* pixel = bitmap.at(x, y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool Image::saveToFile(const std::string& path, bool toRGB) const { return saveBitmap(bitmap, path, toRGB); }

}  // namespace engine
