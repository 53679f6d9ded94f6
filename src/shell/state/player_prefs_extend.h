#pragma once

#include <glm/vec3.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playhouse {

/// A stored text that is not what its reader expects.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps a whole array in one stored string: "3|0|-2". Writing an empty array stores nothing and gives false.
/// An absent key reads as `defaultSize` copies of `defaultValue`; a piece that does not parse throws
/// `FormatError`.
namespace PlayerPrefsExtend {

inline constexpr char kSeparator = '|';

bool SetIntArray(std::string_view key, const std::vector<int>& values);
bool SetFloatArray(std::string_view key, const std::vector<float>& values);
bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
bool SetStringArray(std::string_view key, char separator, const std::vector<std::string>& values);
bool SetStringArray(std::string_view key, const std::vector<std::string>& values);
bool SetVector3(std::string_view key, glm::vec3 vector);

std::vector<int> GetIntArray(std::string_view key, int defaultValue = 0, int defaultSize = 0);
std::vector<float> GetFloatArray(std::string_view key, float defaultValue = 0, int defaultSize = 0);
std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue = false, int defaultSize = 0);
std::vector<std::string> GetStringArray(std::string_view key, char separator,
                                        const std::string& defaultValue = "", int defaultSize = 0);
std::vector<std::string> GetStringArray(std::string_view key, const std::string& defaultValue = "",
                                        int defaultSize = 0);
/// Zero unless three numbers are stored.
glm::vec3 GetVector3(std::string_view key);

}  // namespace PlayerPrefsExtend

namespace PlayerPrefsExtendFlower = PlayerPrefsExtend;

}  // namespace playhouse
