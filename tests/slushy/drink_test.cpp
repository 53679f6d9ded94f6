/*
 * Drinks a cup in two goes, judging by screenshots when it is empty, and checks when the pointing
 * hand and the popup appear.
 */
#include "tests/slushy/slushy_test.h"
#include "tests/support/slushy_child_road.h"

namespace playhouse::slushy {
namespace {

bool HandShown() {
    return HandSeen().has_value();
}

bool AskedWhatNext() {
    const Ref<Object> next = Find(OnPopUp("PopUpReply", "ButtonNext"));
    // The button may exist before it can be pressed, so being found is not enough.
    return next && IsTouchable(*next);
}

TEST_F(Slushy, TheDrinkIsOverWhenTheCupLooksEmptyAndTheHandComesBackToOneLeftHalfDrunk) {
    Begin();
    GoToDrink();
    // Made from a picture taken before the first sip, so it must come before Down.
    const ChildFinger::LooksDone looksEmpty = CupLooksEmpty(Screenshot());

    Down(kCup);
    Wait(2);
    Up();
    Wait(3);
    EXPECT_FALSE(HandShown()) << "the hand came back before the child had hesitated";
    Until("the hand to come back to a cup left half drunk", HandShown, 1.5f);

    Down(kCup);
    Until(
        "the cup to look empty", [&] { return looksEmpty(Screenshot()); }, 8);
    Up();
    constexpr float kPopUpSeconds = 1.5f;
    Until("the popup without another sip", AskedWhatNext, kPopUpSeconds);
}

}  // namespace
}  // namespace playhouse::slushy
