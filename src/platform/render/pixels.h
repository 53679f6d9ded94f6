#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace playhouse {

/// One pixel, with straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Rgba&) const = default;
};
static_assert(sizeof(Rgba) == 4);

/// A file that claims more is taken for broken, so that a damaged header cannot ask for all the memory.
inline constexpr int kLongestPictureSide = 8192;

/// Is lent each row of a picture in turn, from the bottom up.
using RowReader = std::function<void(int y, std::span<const Rgba> row)>;

/// A picture in memory. Rows run from the bottom up, so (0, 0) is the bottom-left pixel.
class Pixels {
public:
    Pixels() = default;
    Pixels(int width, int height, Rgba fill = {})
        : width_(width), height_(height), pixels_(Area(width, height), fill) {}

    Pixels(const Pixels&) = default;
    Pixels& operator=(const Pixels&) = default;

    /// A picture that was moved from is empty.
    Pixels(Pixels&& other) noexcept { *this = std::move(other); }
    Pixels& operator=(Pixels&& other) noexcept {
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        pixels_ = std::exchange(other.pixels_, {});
        return *this;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    /// Throws std::out_of_range outside the picture.
    Rgba& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
    const Rgba& At(int x, int y) const { return pixels_[IndexOf(x, y)]; }

    /// Throws std::out_of_range outside the picture.
    std::span<Rgba> Row(int y) { return all().subspan(IndexOf(0, y), width_); }
    std::span<const Rgba> Row(int y) const { return all().subspan(IndexOf(0, y), width_); }

    std::span<Rgba> all() { return pixels_; }
    std::span<const Rgba> all() const { return pixels_; }

    /// Red, green, blue and alpha of each pixel in turn.
    std::span<std::uint8_t> bytes() {
        return {reinterpret_cast<std::uint8_t*>(pixels_.data()), all().size_bytes()};
    }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(pixels_.data()), all().size_bytes()};
    }

    bool operator==(const Pixels&) const = default;

private:
    static std::size_t Area(int width, int height) {
        if (width < 0 || height < 0) throw std::invalid_argument("A picture cannot have a negative size");
        return static_cast<std::size_t>(width) * height;
    }

    std::size_t IndexOf(int x, int y) const {
        if (!Contains(x, y)) throw std::out_of_range("Pixel outside the picture");
        return static_cast<std::size_t>(y) * width_ + x;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace playhouse
