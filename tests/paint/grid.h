#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/paint/paint_surface.h"

/// Small pictures written as text, one letter a pixel, the first string being row 0.
namespace playhouse::grid {

using Rows = std::vector<std::string>;

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

constexpr std::pair<char, Rgba> kLetters[] = {
    {'.', kWhite},
    {'R', kRed},
    {'B', kBlue},
    {'#', {0, 0, 0, 255}},
    {' ', {0, 0, 0, 0}},
    {'G', {0, 255, 0, 101}},  // Just opaque enough to be copied.
    {'g', {0, 255, 0, 100}},
    {'-', {127, 127, 127, 255}},  // Just within the usual threshold of white.
    {'=', {126, 126, 126, 255}},
    {'M', {255, 0, 255, 255}},  // Each channel is white's or red's.
};

inline Pixels Picture(const Rows& rows) {
    Pixels picture(std::ssize(rows[0]), std::ssize(rows));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            for (const auto& [letter, colour] : kLetters) {
                if (letter == rows[y].at(x)) picture.At(x, y) = colour;
            }
        }
    }
    return picture;
}

inline BrushImage Image(const Rows& rows) {
    return std::make_shared<Pixels>(Picture(rows));
}

inline Rows Text(const Pixels& picture) {
    Rows rows(picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (const Rgba pixel : picture.Row(y)) {
            const auto* known = std::ranges::find(kLetters, pixel, &std::pair<char, Rgba>::second);
            rows[y] += known == std::end(kLetters) ? '?' : known->first;
        }
    }
    return rows;
}

/// 'o' where paint may go, 'x' where it may not.
inline Rows Text(const LockMask& lock) {
    Rows rows(lock.height);
    for (int y = 0; y < lock.height; ++y) {
        for (int x = 0; x < lock.width; ++x) rows[y] += lock.IsOpen(x, y) ? 'o' : 'x';
    }
    return rows;
}

inline void Lock(PaintSurface& surface, const Rows& rows) {
    LockMask lock{surface.texWidth(), surface.texHeight()};
    for (const std::string& row : rows) {
        for (const char letter : row) lock.open.push_back(letter == 'o');
    }
    surface.lockMaskPixels = std::make_shared<LockMask>(lock);
    surface.useLockArea = true;
}

/// A surface whose red brush replaces what is under it.
inline PaintSurface Surface(const Rows& rows) {
    PaintSurface surface;
    surface.pixels = surface.undoPixels = Picture(rows);
    surface.useAdditiveColors = false;
    return surface;
}

}  // namespace playhouse::grid
