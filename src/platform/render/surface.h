#pragma once

#include <SDL.h>

#include <memory>

#include "platform/render/pixels.h"

namespace playhouse {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// SDL's kind of picture, whose rows run from the top down.
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Surface ToSurface(const Pixels& pixels);
Pixels ToPixels(Surface surface);

}  // namespace playhouse
