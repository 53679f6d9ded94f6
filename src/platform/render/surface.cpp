/*
 * Copies pictures between `Pixels` and SDL surfaces, turning the rows over on the way. A failure
 * in SDL is thrown with SDL's own message.
 */
#include "platform/render/surface.h"

#include <cstring>

namespace playhouse {
namespace {

Surface Checked(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return Surface(surface);
}

// Steps by `pitch` rather than by width, since SDL may pad its rows. In a surface 4 rows high, our
// row 0 is its row 3.
void* RowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<char*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - y} * surface.pitch;
}

}  // namespace

Surface ToSurface(const Pixels& pixels) {
    Surface surface = Checked(
        SDL_CreateRGBSurfaceWithFormat(0, pixels.width(), pixels.height(), 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < pixels.height() && !pixels.empty(); ++y) {
        std::memcpy(RowFromBottom(*surface, y), pixels.Row(y).data(), pixels.Row(y).size_bytes());
    }
    return surface;
}

Pixels ToPixels(Surface surface) {
    // Any other layout is converted first, because the rows are copied byte for byte into `Rgba`.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    Pixels pixels(surface->w, surface->h);
    for (int y = 0; y < pixels.height() && !pixels.empty(); ++y) {
        std::memcpy(pixels.Row(y).data(), RowFromBottom(*surface, y), pixels.Row(y).size_bytes());
    }
    return pixels;
}

}  // namespace playhouse
