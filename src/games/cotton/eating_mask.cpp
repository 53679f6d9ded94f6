#include "games/cotton/eating_mask.h"

#include <glm/common.hpp>

namespace playhouse::EatingMask {
namespace {

constexpr std::uint8_t kThin = 102;

bool IsCandy(const Pixels& mask, int x, int y) {
    return mask.Contains(x, y) && mask.At(x, y).a > alphaLimit;
}

/// A speck of a pixel or two that is not candy across is too small to be seen, and so to be bitten.
bool IsSeen(const Pixels& mask, int x, int y) {
    return IsCandy(mask, x, y) && IsCandy(mask, x - 1, y) && IsCandy(mask, x + 1, y) &&
           IsCandy(mask, x, y - 1) && IsCandy(mask, x, y + 1);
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
            // The ring thins what it touches: it never makes candy of the photograph's faint edge, and a
            // second ring eats what the first left thin.
            if (alpha / 255.f > 0.05f && blue < 0.8f) alpha = blue < 0.3f ? 0 : alpha * kThin / 255;
        }
    }
}

int CountCandy(const Pixels& mask) {
    int count = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) count += IsSeen(mask, x, y);
    }
    return count;
}

std::optional<Vec2> HighestCrumb(const Pixels& mask) {
    for (int y = mask.height() - 1; y >= 0; --y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (IsSeen(mask, x, y)) return Vec2(x, y) / screenScale;
        }
    }
    return {};
}

}  // namespace playhouse::EatingMask
