/*
 * Checks that the search returns the index of the nearest target, passes over null and refused
 * entries, and settles a tie by order.
 */
#include "games/common/targets.h"

#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

using Targets = EngineTest;

TEST_F(Targets, TheNearestFreeOneWithinReachWinsAndOfEqualsTheFirst) {
    std::vector<Ref<Object>> targets;
    Show([&](Node canvas) {
        const Node world = canvas.Group("World").Scale(kPixelsPerUnit);
        targets = {nullptr, world.Group("Far").At(2, 0), world.Group("Left").At(-1, 0),
                   world.Group("Right").At(1, 0)};
    });
    const auto notLeft = [](const Object& target) { return target.name != "Left"; };

    EXPECT_EQ(NearestFreeTarget({0, 0}, targets, 3), 2);
    EXPECT_EQ(NearestFreeTarget({0, 0}, targets, 3, notLeft), 3);
    // The reach equals Right's distance exactly, so a target on the very rim is out of reach.
    EXPECT_EQ(NearestFreeTarget({0, 0}, targets, targets[3]->position().x), std::nullopt);
}

}  // namespace
}  // namespace playhouse
