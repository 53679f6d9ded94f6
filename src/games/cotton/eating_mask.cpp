#include "games/cotton/eating_mask.h"

#include <glm/common.hpp>

namespace playhouse::EatingMask {
namespace {

constexpr std::uint8_t kThin = 102;

bool IsCandy(Rgba pixel) {
    return pixel.a > alphaLimit;
}

}  // namespace

Pixels AlphaScale(const Pixels& picture) {
    const glm::ivec2 size = glm::ivec2(Vec2(picture.width(), picture.height()) * screenScale);
    Pixels mask(size.x, size.y, {255, 255, 255, 0});
    for (int y = 0; y < mask.height(); ++y) {
        const auto source = picture.Row(y * picture.height() / mask.height());
        for (int x = 0; Rgba & pixel : mask.Row(y)) pixel.a = source[x++ * picture.width() / size.x].a;
    }
    return mask;
}

void Bite(Pixels& mask, Vec2 point, const Pixels& bite) {
    // Below or left of the photograph, a point is negative.
    const glm::ivec2 corner = glm::ivec2(glm::floor(point * screenScale)) - kBiteSide / 2;
    for (int y = 0; y < kBiteSide; ++y) {
        for (int x = 0; x < kBiteSide; ++x) {
            if (!mask.Contains(corner.x + x, corner.y + y)) continue;
            std::uint8_t& alpha = mask.At(corner.x + x, corner.y + y).a;
            const float blue = bite.At(x, y).b / 255.f;
            if (alpha / 255.f > 0.05f && blue < 0.8f) alpha = blue < 0.3f ? 0 : kThin;
        }
    }
}

int CountCandy(const Pixels& mask) {
    return static_cast<int>(std::ranges::count_if(mask.all(), IsCandy));
}

std::optional<Vec2> HighestCrumb(const Pixels& mask) {
    for (int y = mask.height() - 1; y >= 0; --y) {
        const auto row = mask.Row(y);
        const auto crumb = std::ranges::find_if(row, IsCandy);
        if (crumb != row.end()) return Vec2(crumb - row.begin(), y) / screenScale;
    }
    return {};
}

}  // namespace playhouse::EatingMask
