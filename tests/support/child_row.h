#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace playhouse {

/// A row of a child's road: whether locked things are opened by gift cards, and how many moves a second the
/// child's finger reports.
struct ChildRow {
    int video;
    float movesPerSecond;

    friend void PrintTo(const ChildRow& row, std::ostream* out) {
        *out << (row.video ? "videos" : "gems") << ", " << row.movesPerSecond << " moves a second";
    }
};

/// The name of a row's test, such as `gems_6`.
inline std::string ChildRowName(const testing::TestParamInfo<ChildRow>& row) {
    return fmt::format("{}_{}", row.param.video ? "videos" : "gems", row.param.movesPerSecond);
}

}  // namespace playhouse
