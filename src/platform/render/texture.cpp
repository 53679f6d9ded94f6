#include "platform/render/texture.h"

#include <array>
#include <cstdio>
#include <fstream>

#include "platform/services.h"
#include "platform/store/files.h"

namespace playhouse {
namespace {

namespace fs = std::filesystem;

struct PictureFile {
    fs::path path;
    int columns = 1;
    int rows = 1;
};

/// "slushy/cup" is slushy/cup.png, or else a sheet such as slushy/cup.4x2.png.
PictureFile FindPicture(std::string_view name) {
    const fs::path plain = AssetFolder() / fmt::format("{}.png", name);
    std::error_code unreadable;
    if (fs::exists(plain, unreadable)) return {plain};

    for (const auto& entry : fs::directory_iterator(plain.parent_path(), unreadable)) {
        const fs::path stem = entry.path().stem();
        if (stem.stem() != plain.stem() || entry.path().extension() != ".png") continue;
        int columns = 0, rows = 0;
        std::sscanf(stem.extension().c_str(), ".%3dx%3d", &columns, &rows);
        if (columns > 0 && rows > 0) return {entry.path(), columns, rows};
    }
    return {plain};
}

/// Reads only the file's header, so that laying a scene out decodes nothing.
std::optional<glm::ivec2> SizeOfPng(const fs::path& path) {
    constexpr int kWidthAt = 16, kHeightAt = 20;
    std::array<char, 24> header{};
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return {};
    if (!std::string_view(header.data(), header.size()).starts_with("\x89PNG")) return {};

    const auto side = [&](int at) {
        std::uint32_t value = 0;
        for (const char byte : std::span(header).subspan(at, 4)) value = value << 8 | std::uint8_t(byte);
        return value <= kLongestPngSide ? static_cast<int>(value) : 0;
    };
    const glm::ivec2 size{side(kWidthAt), side(kHeightAt)};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

void ReportUnreadable(const fs::path& file) {
    Logs().Fault(fmt::format("The picture {} is missing or broken", file.string()));
}

}  // namespace

TextureRef Texture::Make(Pixels pixels) {
    auto texture = std::make_shared<Texture>();
    texture->pixels_ = std::move(pixels);
    return texture;
}

TextureRef Texture::Make(int width, int height, Rgba fill) {
    return Make(Pixels(width, height, fill));
}

TextureRef Texture::Load(std::string_view name) {
    std::weak_ptr<Texture>& known = App::Current().services().textures[std::string(name)];
    TextureRef texture = known.lock();
    if (!texture) known = texture = Open(name);
    return texture;
}

TextureRef Texture::Open(std::string_view name) {
    const PictureFile file = FindPicture(name);
    auto texture = std::make_shared<Texture>();
    if (const auto size = SizeOfPng(file.path)) {
        texture->file_ = file.path;
        texture->width_ = size->x;
        texture->height_ = size->y;
        texture->columns_ = file.columns;
        texture->rows_ = file.rows;
    } else {
        ReportUnreadable(file.path);
        texture->pixels_ = Pixels(1, 1);
        texture->missing_ = true;
    }
    return texture;
}

Rect Texture::CellArea(int cell) const {
    const Vec2 cellSize(width() / columns_, height() / rows_);
    const Vec2 corner(cell % columns_ * cellSize.x, height() - (cell / columns_ + 1) * cellSize.y);
    return {corner, corner + cellSize};
}

const Pixels& Texture::pixels() const {
    if (!pixels_) pixels_ = Decode();
    return *pixels_;
}

void Texture::Read(const std::function<void(const Pixels&)>& reader) const {
    pixels_ ? reader(*pixels_) : reader(Decode());
}

Pixels& Texture::Edit() {
    if (!file_.empty()) throw std::logic_error("A loaded picture is shared, and cannot be changed");
    ++revision_;
    return *pixels_;
}

Pixels Texture::Decode() const {
    const auto bytes = ReadFile(file_);
    std::optional<Pixels> decoded = bytes ? DecodePng(*bytes) : std::nullopt;
    if (decoded && decoded->width() == width_ && decoded->height() == height_) return std::move(*decoded);
    ReportUnreadable(file_);
    return Pixels(width_, height_);
}

Rgba ToRgba(Color color) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Color ToColor(Rgba pixel) {
    return {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f};
}

}  // namespace playhouse
