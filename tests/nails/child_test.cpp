#include "tests/support/nails_child_road.h"
#include "tests/support/way_out.h"

namespace playhouse::nails {
namespace {

/// A small child at the nail salon, and whether locked things are opened by videos.
class NailsChild : public Playthrough, public testing::WithParamInterface<int> {
protected:
    NailsChild() { options.flags.video = GetParam(); }

    ChildRoad child{*this};
};

// The child likes a shape, a polish, a decal and a ring that are under locks: with videos it watches one for
// each, and they stay open; without, nothing is stored.
TEST_P(NailsChild, FromAnEmptyStoreThroughAWholeHandToTheHub) {
    const std::pair<const char*, const char*> kOpenedForGood[] = {
        {"nailshapes", "000111101"},
        {"nailpolish", "0111101111111111"},
        {"decals", "000011111110"},
        {"rings", "000001111111"},
    };
    Boot();
    child.Play();
    for (const auto& [key, opened] : kOpenedForGood)
        EXPECT_EQ(Prefs().GetString(key), GetParam() ? opened : "") << key;
}

INSTANTIATE_TEST_SUITE_P(Nails, NailsChild, testing::ValuesIn(kUnlockModes),
                         [](const auto& test) { return test.param ? "videos" : "gems"; });

}  // namespace
}  // namespace playhouse::nails
