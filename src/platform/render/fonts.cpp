/*
 * Measures and prints UTF-8 lines by splitting them into runs of one font each. WidthOf and Print
 * both use RunsOf and the run's width, so a printed line advances exactly as far as it measures.
 */
#include "platform/render/fonts.h"

#include <bit>

#include "platform/app.h"
#include "platform/render/surface.h"

namespace playhouse {

// The leading one bits of the first byte give the length. For C3 A9 there are two, so the lead
// leaves 3, and 3 << 6 | 0x29 is 0xE9. ASCII has none and a stray continuation byte has one; both
// take one byte, so RunsOf always advances. A sequence cut short ends with the text.
Character::Character(std::string_view text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    const int marks = std::countl_one(lead);
    bytes = std::clamp<std::size_t>(marks, 1, text.size());
    code = lead & (0x7F >> marks);
    for (const char next : text.substr(1, bytes - 1)) code = code << 6 | (next & 0x3F);
}

// Relies on the library and the size being declared before the fonts, and so initialised first.
Fonts::Fonts() : latin_(Open("latin.ttf")) {}

Fonts::Font Fonts::Open(std::string_view file) const {
    const std::filesystem::path path = AssetFolder() / "fonts" / file;
    Font font(TTF_OpenFont(path.c_str(), size_));
    if (!font) throw std::runtime_error(fmt::format("The font {} is missing or broken", path.string()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

void Fonts::SetSize(int pixels) {
    if (std::exchange(size_, pixels) == pixels) return;
    TTF_SetFontSize(latin_.get(), pixels);
    // If it is not open yet, Open will give it the new size.
    if (chinese_) TTF_SetFontSize(chinese_.get(), pixels);
}

int Fonts::lineHeight() const {
    return TTF_FontHeight(latin_.get());
}

int Fonts::WidthOf(std::string_view line) {
    int width = 0;
    for (const Run& run : RunsOf(line)) width += run.width();
    return width;
}

void Fonts::Print(std::string_view line, Pixels& page, int left, int bottom) {
    // The descent is negative and rows count upwards: with bottom 10 and descent -4 the baseline
    // is 14. An ascent of 16 and glyphs 20 high then put the foot back at 10.
    const int baseline = bottom - TTF_FontDescent(latin_.get());
    for (const Run& run : RunsOf(line)) {
        Surface surface(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), {255, 255, 255, 255}));
        if (!surface) continue;  // It has no width.
        const Pixels glyphs = ToPixels(std::move(surface));
        const int foot = baseline + TTF_FontAscent(run.font) - glyphs.height();
        for (int y = 0; y < glyphs.height(); ++y) {
            for (int x = 0; x < glyphs.width(); ++x) {
                if (!page.Contains(left + x, foot + y)) continue;
                std::uint8_t& coverage = page.At(left + x, foot + y).a;
                // Taking the larger value keeps overlapping glyphs from erasing each other or
                // overflowing.
                coverage = std::max(coverage, glyphs.At(x, y).a);
            }
        }
        left += run.width();
    }
}

int Fonts::Run::width() const {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

TTF_Font* Fonts::FontFor(char32_t code) {
    if (TTF_GlyphIsProvided32(latin_.get(), code)) return latin_.get();
    // Also the fallback for characters that neither font has.
    if (!chinese_) chinese_ = Open("chinese.ttc");
    return chinese_.get();
}

std::vector<Fonts::Run> Fonts::RunsOf(std::string_view line) {
    std::vector<Run> runs;
    while (!line.empty()) {
        const Character character(line);
        TTF_Font* font = FontFor(character.code);
        if (runs.empty() || runs.back().font != font) runs.push_back({font, ""});
        runs.back().text += line.substr(0, character.bytes);
        line.remove_prefix(character.bytes);
    }
    return runs;
}

}  // namespace playhouse
