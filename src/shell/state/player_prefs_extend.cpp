/*
 * Turns arrays into one stored text and back. The setters end in SetArray, which joins the values
 * with a separator; the getters for numbers and booleans end in GetArray, which splits the text
 * and parses each piece. A vector travels as an array of three floats.
 */
#include "shell/state/player_prefs_extend.h"

#include "platform/app.h"
#include "platform/core/parse.h"

namespace playhouse::PlayerPrefsExtend {
namespace {

template <typename T>
bool SetArray(std::string_view key, char separator, const std::vector<T>& values) {
    // Returning before the write leaves an earlier array under this key as it was.
    if (values.empty()) return false;
    Prefs().SetString(key, fmt::format("{}", fmt::join(values, std::string(1, separator))));
    return true;
}

template <typename T>
std::vector<T> GetArray(std::string_view key, T defaultValue, int defaultSize,
                        std::optional<T> (*parse)(std::string_view)) {
    if (!Prefs().Has(key)) return std::vector<T>(defaultSize, defaultValue);
    std::vector<T> values;
    for (const std::string& piece : GetStringArray(key, kSeparator)) {
        const std::optional<T> value = parse(piece);
        // One bad piece fails the whole array, since leaving it out would move the later values to
        // other places.
        if (!value) throw FormatError(fmt::format("Cannot read \"{}\" in \"{}\"", piece, key));
        values.push_back(*value);
    }
    return values;
}

}  // namespace

bool SetIntArray(std::string_view key, const std::vector<int>& values) {
    return SetArray(key, kSeparator, values);
}

bool SetFloatArray(std::string_view key, const std::vector<float>& values) {
    return SetArray(key, kSeparator, values);
}

bool SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    std::vector<std::string> words;
    // fmt would print a bool as "true" or "false", so the capitalised words of the stored form are
    // chosen here.
    for (const bool value : values) words.emplace_back(value ? "True" : "False");
    return SetArray(key, kSeparator, words);
}

// Nothing is escaped: a value must not contain the separator, and the reader must pass the same
// one.
bool SetStringArray(std::string_view key, char separator, const std::vector<std::string>& values) {
    return SetArray(key, separator, values);
}

bool SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    // Strings are parted by line breaks here, so they may contain '|'. The GetStringArray without
    // a separator splits in the same way.
    return SetArray(key, '\n', values);
}

bool SetVector3(std::string_view key, glm::vec3 vector) {
    return SetFloatArray(key, {vector.x, vector.y, vector.z});
}

std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    return GetArray(key, defaultValue, defaultSize, ParseInt);
}

std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize) {
    return GetArray(key, defaultValue, defaultSize, ParseFloat);
}

std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
    return GetArray(key, defaultValue, defaultSize, ParseBool);
}

std::vector<std::string> GetStringArray(std::string_view key, char separator, const std::string& defaultValue,
                                        int defaultSize) {
    if (!Prefs().Has(key)) return std::vector<std::string>(defaultSize, defaultValue);
    return Split(Prefs().GetString(key), separator);
}

std::vector<std::string> GetStringArray(std::string_view key, const std::string& defaultValue,
                                        int defaultSize) {
    return GetStringArray(key, '\n', defaultValue, defaultSize);
}

glm::vec3 GetVector3(std::string_view key) {
    const std::vector<float> values = GetFloatArray(key);
    // An absent key gives an empty list and so the zero vector. Numbers after the third are
    // ignored, but a piece that is no number still throws from GetFloatArray.
    return values.size() < 3 ? glm::vec3(0) : glm::vec3(values[0], values[1], values[2]);
}

}  // namespace playhouse::PlayerPrefsExtend
