/*
 * Converts PNG and JPEG data in memory to and from four-byte bitmaps. The first two bytes pick the
 * format, and whatever is not JPEG goes to the PNG reader. measure() checks that a file is
 * complete and reads its header, while decode() unpacks the pixels. Where a library reports errors
 * by a jump, the work is split in two: an inner function arms the jump and returns a bool, and an
 * outer one owns the library's objects and buffers and frees them either way.
 */
#include "Engine/render/image/ImageCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace engine {

void Bitmap::premultiply() {
    for (uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. The greatest
        // sum, 255 * 255 + 127 = 65152, still fits 16 bits.
        for (int i = 0; i < 3; ++i) pixel[i] = uint16_t(pixel[i] * alpha + 127) / 255;
    }
}

void Bitmap::unpremultiply() {
    for (uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        // Alpha 255 changes nothing, and alpha 0 would divide by zero.
        if (alpha == 255 || alpha == 0) continue;
        // Rounding is not fully undone: 200 at alpha 128 was stored as 100 and comes back as 199.
        // The limit of 255 catches channels greater than their alpha.
        for (int i = 0; i < 3; ++i) pixel[i] = std::min(255u, (pixel[i] * 255 + alpha / 2) / alpha);
    }
}

void Bitmap::flipRows() {
    // With an odd height the middle row stays put. at(width, y) is one past the end of row y.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(at(0, y), at(width, y), at(0, height - 1 - y));
}

namespace codec {
namespace {

constexpr int kJpegQuality = 90;

// After the signature, each chunk is a length, a name, that many bytes, and a checksum of the name and the bytes.
bool areChunksWhole(std::string_view png) {
    constexpr size_t kSignatureBytes = 8, kFieldBytes = 4;
    // Twelve bytes make the smallest chunk, one without data, so the length can be read whenever
    // the loop is entered.
    for (size_t at = kSignatureBytes; at + 3 * kFieldBytes <= png.size();) {
        const auto* chunk = reinterpret_cast<png_const_bytep>(png.data() + at);
        // Counts the name and the data. A header chunk with 13 bytes of data has 17 summed bytes
        // and takes up 17 + 8 = 25.
        const size_t summed = kFieldBytes + png_get_uint_32(chunk);
        if (at + summed + 2 * kFieldBytes > png.size()) return false;
        if (crc32_z(0, chunk + kFieldBytes, summed) != png_get_uint_32(chunk + kFieldBytes + summed)) return false;
        // Whatever follows the end chunk is ignored. A file that runs out before it counts as
        // truncated.
        if (png.substr(at + kFieldBytes, kFieldBytes) == "IEND") return true;
        at += summed + 2 * kFieldBytes;
    }
    return false;
}

std::optional<Dimensions> readPngSize(std::string_view data) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.data(), data.size())) return std::nullopt;
    // Frees the reader's state; the width and height are plain fields and remain.
    png_image_free(&png);
    return Dimensions{png.width, png.height};
}

std::optional<Bitmap> decodePng(std::string_view data, unsigned maxSide) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.data(), data.size())) return std::nullopt;
    // Checked before the bitmap is made, so an oversized header allocates no pixels.
    if (std::max(png.width, png.height) > maxSide) {
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    // Without this flag libpng takes 16-bit samples as linear light when the file does not say
    // otherwise, and the colours would come out wrong.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(png.width, png.height);
    // This call frees the reader's state whether it succeeds or fails. A stride of 0 means rows
    // without padding, as Bitmap lays them out.
    if (!png_image_finish_read(&png, nullptr, bitmap.bytes.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

// libjpeg reports a failure by a jump, which runs no destructors: the functions that arm it own nothing.
struct JpegErrors : jpeg_error_mgr {
    std::jmp_buf failed;

    JpegErrors() {
        // Fills in all the handlers, so the two replacements must come after it. The standard
        // error_exit would end the process.
        jpeg_std_error(this);
        error_exit = [](j_common_ptr jpeg) { std::longjmp(static_cast<JpegErrors*>(jpeg->err)->failed, 1); };
        // Level -1 is damaged data, which the library would fill in with grey.
        emit_message = [](j_common_ptr jpeg, int level) {
            if (level < 0) jpeg->err->error_exit(jpeg);
        };
    }
};

// Each scan of a progressive picture is a pass over all of it, yet can take a few bytes. Encoders write about ten.
void refuseEndlessScans(j_common_ptr jpeg) {
    constexpr int kMostScans = 100;
    if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > kMostScans) jpeg->err->error_exit(jpeg);
}

bool readJpegHeader(jpeg_decompress_struct& jpeg, JpegErrors& errors, std::string_view data) {
    jpeg.err = &errors;
    // Armed before the object is created, so that a failure there lands here too.
    if (setjmp(errors.failed)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(data.data()), data.size());
    jpeg_read_header(&jpeg, TRUE);
    return true;
}

bool readJpeg(jpeg_decompress_struct& jpeg, JpegErrors& errors, std::string_view data, unsigned maxSide,
              Bitmap& bitmap) {
    if (!readJpegHeader(jpeg, errors, data) || std::max(jpeg.image_width, jpeg.image_height) > maxSide) return false;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = refuseEndlessScans;
    jpeg.progress = &progress;
    // The earlier jump target died when readJpegHeader() returned, so it must be set again before
    // the next call that can fail.
    if (setjmp(errors.failed)) return false;
    // Reading the header chose a default colour space, so this comes after it, and before
    // decompression starts. The alpha is filled with 255.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    // The bitmap belongs to decodeJpeg(), so a jump out of the loop below leaves its pixels to be
    // freed there.
    bitmap = Bitmap(jpeg.output_width, jpeg.output_height);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = bitmap.at(0, jpeg.output_scanline);
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

bool writeJpeg(jpeg_compress_struct& jpeg, JpegErrors& errors, const Bitmap& bitmap, unsigned char*& buffer,
               unsigned long& size) {
    jpeg.err = &errors;
    if (setjmp(errors.failed)) return false;
    jpeg_create_compress(&jpeg);
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = bitmap.width;
    jpeg.image_height = bitmap.height;
    jpeg.input_components = 4;
    // The fourth byte is skipped, as JPEG stores no alpha. jpeg_set_defaults() reads this field,
    // so it must be set first.
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(bitmap.at(0, jpeg.next_scanline));
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    return true;
}

std::optional<Dimensions> readJpegSize(std::string_view data) {
    // Zeroed, so that destroying it does nothing if creation failed early.
    jpeg_decompress_struct jpeg{};
    JpegErrors errors;
    std::optional<Dimensions> size;
    if (readJpegHeader(jpeg, errors, data)) size = {jpeg.image_width, jpeg.image_height};
    jpeg_destroy_decompress(&jpeg);
    return size;
}

std::optional<Bitmap> decodeJpeg(std::string_view data, unsigned maxSide) {
    jpeg_decompress_struct jpeg{};
    JpegErrors errors;
    Bitmap bitmap;
    const bool read = readJpeg(jpeg, errors, data, maxSide, bitmap);
    jpeg_destroy_decompress(&jpeg);
    if (!read) return std::nullopt;
    return bitmap;
}

bool writePng(png_structp png, png_infop info, const Bitmap& bitmap, bool keepAlpha, std::string& file) {
    if (setjmp(png_jmpbuf(png))) return false;
    const auto append = [](png_structp writer, png_bytep bytes, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(bytes), size);
    };
    // The empty flush function is needed: given null, libpng would use its own, which treats the
    // string as a FILE.
    png_set_write_fn(png, &file, append, [](png_structp) {});
    // Photos are stored in the middle of a frame, so speed counts for more than size.
    png_set_compression_level(png, 1);
    // One fixed filter spares libpng from trying several on each row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, keepAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The rows still hold four bytes a pixel; this has libpng drop the last one.
    if (!keepAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < bitmap.height; ++y) png_write_row(png, bitmap.at(0, y));
    png_write_end(png, info);
    return true;
}

}  // namespace

bool isJpeg(std::string_view data) { return data.starts_with("\xFF\xD8"); }

std::optional<Dimensions> readSize(std::string_view data) {
    return isJpeg(data) ? readJpegSize(data) : readPngSize(data);
}

std::optional<Dimensions> measure(std::string_view data) {
    constexpr std::string_view kJpegEnd = "\xFF\xD9";
    // A JPEG must end exactly with its end marker, so one with bytes appended is refused.
    const bool isWhole = isJpeg(data) ? data.ends_with(kJpegEnd) : areChunksWhole(data);
    const std::optional<Dimensions> size = isWhole ? readSize(data) : std::nullopt;
    return size && std::max(size->width, size->height) <= kMaxImageSide ? size : std::nullopt;
}

std::optional<Bitmap> decode(std::string_view data, int maxSide) {
    return isJpeg(data) ? decodeJpeg(data, maxSide) : decodePng(data, maxSide);
}

std::optional<std::string> encodePng(const Bitmap& bitmap, bool keepAlpha) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string file;
    // With a null `png`, `info` is null as well, so this one test covers both.
    const bool written = info && writePng(png, info, bitmap, keepAlpha, file);
    png_destroy_write_struct(&png, &info);
    if (!written) return std::nullopt;
    return file;
}

std::optional<std::string> encodeJpeg(const Bitmap& bitmap) {
    jpeg_compress_struct jpeg{};
    JpegErrors errors;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::optional<std::string> file;
    if (writeJpeg(jpeg, errors, bitmap, buffer, size)) file.emplace(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&jpeg);
    // libjpeg allocated the buffer with malloc() and leaves it to the caller, even after the
    // destroy call.
    std::free(buffer);
    return file;
}

}  // namespace codec
}  // namespace engine
