/*
 * Reads numbers, booleans and lists out of text without throwing on malformed input. The parsers
 * trim first and then need the whole remainder to be the value, so an empty optional stands for
 * anything else.
 */
#include "platform/core/parse.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace playhouse {
namespace {

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` accepts a minus but no plus. "+5" loses its sign here, while "+-5" keeps it and
    // so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // "12px" stops at the p, short of the end, and a number out of range sets the error.
    return error == std::errc{} && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const auto is = [word = Trim(text)](std::string_view lowerCase) {
        return std::ranges::equal(word, lowerCase,
                                  [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return {};
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // One piece exists from the start, so empty text gives one empty piece and "a," gives "a" and
    // "".
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

}  // namespace playhouse
