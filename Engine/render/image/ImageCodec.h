#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The longest side that a picture may have. It also keeps a damaged header from asking for gigabytes.
constexpr int kMaxImageSide = 8192;

// Four bytes a pixel (red, green, blue, alpha), rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), bytes(size_t{4} * width * height) {}

    uint8_t* at(int x, int y) { return bytes.data() + (size_t{4} * width * y + size_t{4} * x); }
    const uint8_t* at(int x, int y) const { return bytes.data() + (size_t{4} * width * y + size_t{4} * x); }

    void premultiply();
    void unpremultiply();
    void flipRows();
};

// PNG and JPEG, to and from straight alpha. Damaged or truncated data gives nothing, as does too large a picture.
namespace codec {

struct Dimensions {
    unsigned width;
    unsigned height;
};

// The most bytes that the file of a picture with no side longer than `side` can take. Our encoders write no more than
// its rows unpacked, four bytes a pixel and one a row, with a few bytes a block and the headers; JPEG far less. Twice
// that leaves room for other programs' encoders: a longer file is no picture that belongs where it was found.
constexpr std::size_t mostFileBytes(int side) {
    constexpr std::size_t kHeaderBytes = 4 << 10;
    const auto length = static_cast<std::size_t>(side);
    return 2 * (length * (4 * length + 1) + kHeaderBytes);
}

bool isJpeg(std::string_view data);
// What the header says, which a truncated or damaged file may still say.
std::optional<Dimensions> readSize(std::string_view data);
// Without decoding. It refuses a truncated file and a garbled PNG, but a JPEG has no checksum and may still be damaged.
std::optional<Dimensions> measure(std::string_view data);
std::optional<Bitmap> decode(std::string_view data, int maxSide = kMaxImageSide);
std::optional<std::string> encodePng(const Bitmap& bitmap, bool keepAlpha);
std::optional<std::string> encodeJpeg(const Bitmap& bitmap);

}  // namespace codec
}  // namespace engine
