/*
 * Plays the slushy game through `ChildRoad`, which moves at the pace given by the test's
 * parameter. One test goes the whole way from Boot, while the others start at a chosen point and
 * leave some steps to `RefillRoad` or `road`, so that a failure points to fewer steps.
 */
#include "tests/slushy/slushy_test.h"
#include "tests/support/children.h"
#include "tests/support/slushy_child_road.h"
#include "tests/support/slushy_refill.h"

namespace playhouse::slushy {
namespace {

/// A small child at the slushy game.
class SlushyChild : public Slushy, public testing::WithParamInterface<Child> {
protected:
    // Set in the constructor, because the flag has to be in place before a test calls Boot or
    // Begin.
    SlushyChild() { options.flags.video = GetParam().video; }

    ChildRoad child{*this, GetParam().movesPerSecond};
};

TEST_P(SlushyChild, FromAnEmptyStoreThroughARefillAndADrinkToTheHub) {
    Boot();
    child.Play();
}

TEST_P(SlushyChild, PoursACupUntilItLooksFullAndThenWhereTheHandShows) {
    Begin();
    child.DecorateCup();
    child.FillCup();
}

TEST_P(SlushyChild, MixesTheSlushUntilItLooksMixed) {
    Begin(0, "0;0;");
    GoToFlavors();
    Tap(kHandle);
    // Only the mixing is left to the child here.
    RefillRoad refill{*this};
    refill.MakeIce();
    refill.CutFruit();
    child.MixSlush();
}

TEST_P(SlushyChild, MakesIceAndDecoratesAndDrinksWhatAGrownUpPoured) {
    Begin(0, "0;0;");
    child.DecorateCup();
    road.SlideTo(2);
    Tap(kHandle);
    child.MakeIce();
    RefillRoad refill{*this};
    refill.CutFruit();
    refill.MixSlush();
    Until("SelectFlavor");
    road.SlideTo(2);
    road.Pour(9.5f);
    child.DecorateSlush();
    child.Drink();
}

// The second mode runs at full and at half pace, to show that the road does not depend on quick
// moves.
INSTANTIATE_TEST_SUITE_P(Slushy, SlushyChild,
                         testing::Values(Child{kUnlockModes[0], ChildFinger::kMovesPerSecond},
                                         Child{kUnlockModes[1], ChildFinger::kMovesPerSecond},
                                         Child{kUnlockModes[1], ChildFinger::kMovesPerSecond / 2}),
                         [](const auto& test) { return NameOf(test.param); });

}  // namespace
}  // namespace playhouse::slushy
