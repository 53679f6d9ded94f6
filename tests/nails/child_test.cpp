#include "tests/support/children.h"
#include "tests/support/nails_child_road.h"

namespace playhouse::nails {
namespace {

/// A small child at the nail salon.
class NailsChild : public Playthrough, public testing::WithParamInterface<Child> {
protected:
    NailsChild() { options.flags.video = GetParam().video; }

    ChildRoad child{*this, GetParam().movesPerSecond};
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
        EXPECT_EQ(Prefs().GetString(key), GetParam().video ? opened : "") << key;
}

INSTANTIATE_TEST_SUITE_P(Nails, NailsChild, testing::ValuesIn(kChildren),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
}  // namespace playhouse::nails
