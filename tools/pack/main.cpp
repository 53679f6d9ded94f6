// playhouse-pack DRAWING.png PICTURE: packs a drawing into the form that the game loads. A drawing named like
// stickers.4x2.png is a sheet of four columns and two rows.

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "platform/render/packed_picture.h"
#include "platform/render/png.h"
#include "platform/store/files.h"

namespace playhouse {
namespace {

void Pack(const std::filesystem::path& drawing, const std::filesystem::path& picture) {
    const auto bytes = ReadFile(drawing);
    const auto pixels = bytes ? DecodePng(*bytes) : std::nullopt;
    if (!pixels) throw std::runtime_error(fmt::format("{} is missing or broken", drawing.string()));

    int columns = 1, rows = 1;
    std::sscanf(drawing.stem().extension().c_str(), ".%3dx%3d", &columns, &rows);
    if (!WriteFileWhole(picture, PackedPicture::Pack(*pixels, columns, rows))) {
        throw std::runtime_error(fmt::format("{} cannot be written", picture.string()));
    }
}

}  // namespace
}  // namespace playhouse

int main(int count, char** arguments) try {
    if (count != 3) throw std::invalid_argument("Usage: playhouse-pack DRAWING.png PICTURE");
    playhouse::Pack(arguments[1], arguments[2]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
