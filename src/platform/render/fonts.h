#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/pixels.h"

namespace playhouse {

/// The first character of a UTF-8 text that is not empty.
struct Character {
    explicit Character(std::string_view text);

    char32_t code;
    std::size_t bytes;
};

/// The Latin font and, for the characters that it lacks, the Chinese one. Throws when a file is unreadable.
class Fonts {
public:
    Fonts();

    void SetSize(int pixels);
    int lineHeight() const;
    int WidthOf(std::string_view line);
    /// Adds a line's coverage to the alpha of `page`, from the bottom-left corner of the line.
    void Print(std::string_view line, Pixels& page, int left, int bottom);

private:
    struct Library {
        Library() { TTF_Init(); }
        Library(const Library&) = delete;
        ~Library() { TTF_Quit(); }
    };
    struct CloseFont {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    using Font = std::unique_ptr<TTF_Font, CloseFont>;

    /// Neighbouring characters of one font.
    struct Run {
        TTF_Font* font;
        std::string text;

        int width() const;
    };

    Font Open(std::string_view file) const;
    TTF_Font* FontFor(char32_t code);
    std::vector<Run> RunsOf(std::string_view line);

    Library library_;
    int size_ = 1;
    Font latin_;
    Font chinese_;  ///< Large, so it is opened only when needed.
};

}  // namespace playhouse
