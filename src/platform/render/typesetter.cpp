/*
 * Breaks a text into lines, shrinks the letters until the lines fit a box, and paints them into a
 * texture. Set calls Fit, which tries one font size after another through Wrap. The size that Fit
 * leaves in the shared fonts is the one that the later measuring and printing rely on. All of this
 * counts page pixels, kDensity to a unit, and only the returned rectangle is scaled back.
 */
#include "platform/render/typesetter.h"

#include <glm/common.hpp>

#include "platform/core/parse.h"
#include "platform/render/fonts.h"
#include "platform/render/outline.h"

namespace playhouse {
namespace {

/// Letters are made at twice their size, so that they stay crisp between pixels and when enlarged.
constexpr float kDensity = 2;
constexpr int kSmallestSize = 16;
constexpr float kShrinkStep = 0.94f;

/// Chinese has no spaces: a line may end before any character but its punctuation.
bool MayBeginLine(char32_t code) {
    constexpr char32_t kFirstIdeograph = 0x3400, kLastIdeograph = 0x9FFF;
    return code == ' ' || (code >= kFirstIdeograph && code <= kLastIdeograph);
}

/// Where the word that begins at `start` ends.
std::size_t EndOfWord(std::string_view text, std::size_t start) {
    std::size_t end = start;
    do {
        end += Character(text.substr(end)).bytes;
    } while (end < text.size() && !MayBeginLine(Character(text.substr(end)).code));
    return end;
}

struct Block {
    std::vector<std::string> lines;
    glm::ivec2 size{0};
};

Block Wrap(Fonts& fonts, std::string_view text, float width) {
    Block block;
    for (const std::string& paragraph : Split(text, '\n')) {
        std::string_view rest = Trim(paragraph);
        do {
            std::size_t end = width > 0 && !rest.empty() ? EndOfWord(rest, 0) : rest.size();
            // Measures from the start of the line, up to and including the next word. A first word
            // wider than the box is kept whole, so each pass takes something and the loop ends.
            while (end < rest.size() && fonts.WidthOf(rest.substr(0, EndOfWord(rest, end))) <= width) {
                end = EndOfWord(rest, end);
            }
            block.lines.emplace_back(rest.substr(0, end));
            block.size = {std::max(block.size.x, fonts.WidthOf(block.lines.back())),
                          block.size.y + fonts.lineHeight()};
            rest = Trim(rest.substr(end));
        } while (!rest.empty());
    }
    return block;
}

/// Leaves the fonts at the size that fits.
Block Fit(Fonts& fonts, std::string_view text, int size, Vec2 box) {
    // Truncation makes every step smaller, as in 40, 37, 34. The last try may fall below
    // kSmallestSize (17 gives 15) and is returned whether it fits or not.
    for (;; size = static_cast<int>(size * kShrinkStep)) {
        fonts.SetSize(size);
        Block block = Wrap(fonts, text, box.x);
        // A side of zero or less sets no limit.
        const bool fits = (box.x <= 0 || block.size.x <= box.x) && (box.y <= 0 || block.size.y <= box.y);
        if (fits || size <= kSmallestSize) return block;
    }
}

/// How much of the spare width goes to the left of a line.
float Indent(Lettering::Align align) {
    return align == Lettering::Align::Left ? 0 : align == Lettering::Align::Centre ? 0.5f : 1;
}

}  // namespace

// Defined here because the header only declares Fonts, and unique_ptr needs the whole type to
// delete it.
Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

Typeset Typesetter::Set(const Lettering& lettering) {
    if (!fonts_) fonts_ = std::make_unique<Fonts>();
    const int size = std::max(1, static_cast<int>(std::lround(lettering.fontSize * kDensity)));
    const Block block = Fit(*fonts_, lettering.text, size, lettering.box * kDensity);

    const float outline = std::max(0.f, lettering.outlineWidth * kDensity);
    const int margin = static_cast<int>(outline) + 4;
    const float indent = Indent(lettering.align);
    Pixels page(block.size.x + 2 * margin, block.size.y + 2 * margin, ToRgba(lettering.color.WithAlpha(0)));
    int bottom = margin + block.size.y;
    for (const std::string& line : block.lines) {
        const int left = margin + static_cast<int>((block.size.x - fonts_->WidthOf(line)) * indent);
        // Lines are placed downwards from the top: with two lines of 40 and a margin of 4, bottom
        // goes from 84 to 44, then to 4.
        fonts_->Print(line, page, left, bottom -= fonts_->lineHeight());
    }
    if (outline > 0) AddOutline(page, outline, lettering.outlineColor);

    // Measured before the page is moved into the texture.
    const Vec2 half = Vec2(page.width(), page.height()) / (2 * kDensity);
    // Puts the text against its side of a box centred on the origin. Left-aligned text 100 wide in
    // a box of 200 is centred at -50, so it starts at -100.
    const Vec2 centre{(lettering.box.x - block.size.x / kDensity) * (indent - 0.5f), 0};
    return {Texture::Make(std::move(page)), {centre - half, centre + half}};
}

}  // namespace playhouse
