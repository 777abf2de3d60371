#pragma once

#include <string>
#include <string_view>

#include "Engine/core/Color.h"
#include "Engine/core/Ref.h"
#include "Engine/render/image/ImageCodec.h"

namespace engine {

// A picture in memory, upright and with straight alpha.
class Image : public Ref {
public:
    // PNG or JPEG. Null if the file is missing; null, with one line in the log, if the data is damaged or has a side
    // longer than `maxSide`, or if the file is longer than any such picture, when it is not read at all.
    static Image* createWithFile(const std::string& file, int maxSide = kMaxImageSide);
    static Image* createWithData(std::string_view bytes, const std::string& nameForLog, int maxSide = kMaxImageSide);
    static Image* create(Bitmap bitmap) { return construct<Image>(std::move(bitmap)); }
    explicit Image(Bitmap bitmap, bool fromJpeg = false) : bitmap(std::move(bitmap)), fromJpeg(fromJpeg) {}

    int getWidth() const { return bitmap.width; }
    int getHeight() const { return bitmap.height; }
    const Bitmap& getBitmap() const { return bitmap; }
    // Rows count from the top. Outside the picture all is transparent black.
    Color4B getPixel(int x, int y) const;
    // Whether it was decoded from JPEG data.
    bool isJpeg() const { return fromJpeg; }

    // JPEG if the path ends in .jpg or .jpeg, else PNG. The file is replaced whole or not at all.
    bool saveToFile(const std::string& path, bool toRGB = false) const;

private:
    Bitmap bitmap;
    bool fromJpeg;
};

// The pixels of a PNG or JPEG file, failing as Image::createWithFile() does.
std::optional<Bitmap> loadBitmap(const std::string& file, int maxSide = kMaxImageSide);
// As Image::saveToFile(). Safe on any thread.
bool saveBitmap(const Bitmap& bitmap, const std::string& path, bool toRGB = false);

}  // namespace engine
