/*
 * Converts pictures to and from PNG bytes through libpng's simplified interface. Both directions
 * share a `Png` control structure, the 8-bit RGBA layout and a negative stride, so rows are turned
 * over as libpng copies them. Encoding throws when it fails, while decoding returns nothing.
 */
#include "platform/render/png.h"

#include <png.h>

#include <algorithm>

namespace playhouse {
namespace {

struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    // The state libpng hangs from this struct is freed in the destructor, so a copy would free it
    // twice.
    Png(const Png&) = delete;
    ~Png() { png_image_free(this); }

    /// Negative, because our rows run from the bottom up.
    png_int_32 stride() const { return -static_cast<png_int_32>(width * sizeof(Rgba)); }
};

}  // namespace

std::vector<std::uint8_t> EncodePng(const Pixels& pixels) {
    Png png;
    png.width = pixels.width();
    png.height = pixels.height();
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;  // Pictures are saved in the middle of play.
    // An upper bound. The write lowers `size` to the bytes it used, and only those are returned.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::vector<std::uint8_t> bytes(size);
    if (pixels.empty() || !png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.all().data(),
                                                     png.stride(), nullptr)) {
        throw std::runtime_error("The picture cannot be made into a PNG");
    }
    return {bytes.data(), bytes.data() + size};
}

std::optional<Pixels> DecodePng(std::span<const std::uint8_t> bytes) {
    Png png;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return {};
    // Checked before the allocation below, whose size comes straight from the file's header.
    if (std::max(png.width, png.height) > kLongestPictureSide) return {};
    png.format = PNG_FORMAT_RGBA;
    Pixels pixels(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, pixels.all().data(), png.stride(), nullptr)) return {};
    return pixels;
}

}  // namespace playhouse
