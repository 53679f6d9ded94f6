#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace playhouse {

/// The diagnostic lines of a run, and its faults: steps that went wrong and were abandoned.
class Logbook {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// Without a sink, lines go to standard error.
    explicit Logbook(Sink sink);

    /// Switches ordinary lines on and off. Faults are always written and counted.
    bool enabled = true;

    void Write(std::string_view line);
    /// For the user's eyes, so it cannot be switched off either.
    void Notice(std::string_view line);
    void Fault(std::string_view what);

    int faultCount() const { return faultCount_; }
    /// The first hundred faults since the last call, which the caller now answers for.
    std::vector<std::string> TakeFaults();

private:
    Sink sink_;
    int faultCount_ = 0;
    std::vector<std::string> faults_;
};

Logbook& Logs();

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    Logs().Write(fmt::format(format, std::forward<Args>(args)...));
}

/// A class's name as it is written in the source.
std::string NameOf(const std::type_info& type);

}  // namespace playhouse
