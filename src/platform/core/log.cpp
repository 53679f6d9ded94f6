/*
 * Sends diagnostic lines to one sink, keeps the text of faults up to a limit, and turns a type's
 * mangled name into the short one that error messages show.
 */
#include "platform/core/log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/core/ref.h"

namespace playhouse {
namespace {

constexpr std::size_t kFaultsKept = 100;

}  // namespace

Logbook::Logbook(Sink sink) : sink_(std::move(sink)) {
    if (!sink_) sink_ = [](std::string_view line) { std::fputs(fmt::format("{}\n", line).c_str(), stderr); };
}

void Logbook::Write(std::string_view line) {
    if (enabled) sink_(line);
}

void Logbook::Notice(std::string_view line) {
    sink_(line);
}

void Logbook::Fault(std::string_view what) {
    ++faultCount_;
    // Past a hundred, a fault is still counted and written, but its text isn't kept until the list
    // has been taken.
    if (faults_.size() < kFaultsKept) faults_.emplace_back(what);
    sink_(fmt::format("Fault: {}", what));
}

std::vector<std::string> Logbook::TakeFaults() {
    return std::exchange(faults_, {});
}

std::string NameOf(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`. It gives null on failure, and the raw
    // name then serves.
    const std::unique_ptr<char, decltype(&std::free)> written(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    constexpr std::string_view kPrefix = "playhouse::";
    std::string_view name = written ? written.get() : type.name();
    if (name.starts_with(kPrefix)) name.remove_prefix(kPrefix.size());
    // `Ref` passes a pointer type, so "playhouse::Object*" comes out as "Object".
    if (name.ends_with('*')) name.remove_suffix(1);
    return std::string(name);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::runtime_error(fmt::format("Used an empty reference to {}", NameOf(pointerType)));
}

}  // namespace playhouse
