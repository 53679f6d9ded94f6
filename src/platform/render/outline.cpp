/*
 * Outlines a picture in two passes: it first measures how far every pixel is from the covered
 * ones, then lays colour beneath those that are near enough. The distances are finished before any
 * pixel changes, or the new band would itself count as shape. The picture keeps its size, so a
 * band that reaches its sides is cut off there.
 */
#include "platform/render/outline.h"

#include "platform/render/texture.h"

namespace playhouse {
namespace {

/// For each pixel, how far it is from the shape; exact up to `reach`.
std::vector<float> DistancesFrom(const Pixels& picture, int reach) {
    const int width = picture.width(), height = picture.height(), side = 2 * reach + 1;
    std::vector<float> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) disc.push_back(Length(Vec2(x, y)));
    }

    // More than any distance the loops can store, so a pixel out of reach gets no band.
    std::vector<float> distances(picture.all().size(), static_cast<float>(side));
    const auto solid = [&](int x, int y) { return picture.Contains(x, y) && picture.At(x, y).a == 255; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t alpha = picture.At(x, y).a;
            if (alpha == 0) continue;
            // Only pixels on the rim need the costly loops below, as one of them is always nearer
            // to the outside than this one.
            if (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)) {
                distances[y * width + x] = 0;
                continue;
            }
            // The less of a pixel is covered, the farther inside it the shape begins.
            const float setBack = 1 - alpha / 255.f;
            for (int v = std::max(0, y - reach); v <= std::min(height - 1, y + reach); ++v) {
                for (int u = std::max(0, x - reach); u <= std::min(width - 1, x + reach); ++u) {
                    float& distance = distances[v * width + u];
                    distance = std::min(distance, disc[(v - y + reach) * side + u - x + reach] + setBack);
                }
            }
        }
    }
    return distances;
}

}  // namespace

void AddOutline(Pixels& picture, float width, Color color) {
    // The band fades out between `width` and `width` + 1, so distances must hold that far. For a
    // width of 2, a distance of 2 gives a full band, 2.5 half of one and 3 none.
    const std::vector<float> distances = DistancesFrom(picture, static_cast<int>(std::ceil(width)) + 1);
    auto distance = distances.begin();
    for (Rgba& pixel : picture.all()) {
        // The iterator must advance for skipped pixels too, to stay in step with the picture.
        const float band = Clamp01(width + 1 - *distance++) * color.a;
        if (band == 0 || pixel.a == 255) continue;
        const Color front = ToColor(pixel);
        // Above zero, since `band` is, so the division below is sound. With a front alpha of 0.5
        // and a full band it is 1, and each colour has half the weight.
        const float alpha = front.a + band * (1 - front.a);
        pixel = ToRgba(Lerp(color, front, front.a / alpha).WithAlpha(alpha));
    }
}

}  // namespace playhouse
