#include <SDL_image.h>

#include "platform/render/surface.h"
#include "platform/render/texture.h"

namespace playhouse {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::size_t Append(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    Bytes& bytes = *static_cast<Bytes*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

}  // namespace

Bytes EncodePng(const Pixels& pixels) {
    Bytes bytes;
    SDL_RWops stream{};
    stream.write = Append;
    stream.hidden.unknown.data1 = &bytes;
    if (IMG_SavePNG_RW(ToSurface(pixels).get(), &stream, 0) != 0) throw std::runtime_error(IMG_GetError());
    return bytes;
}

std::optional<Pixels> DecodePng(std::span<const std::uint8_t> bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream || !IMG_isPNG(stream.get())) return {};
    Surface surface(IMG_LoadPNG_RW(stream.get()));
    if (!surface) return {};
    return ToPixels(std::move(surface));
}

}  // namespace playhouse
