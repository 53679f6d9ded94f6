/*
 * Plays the game from the hub to the last sip as a finger would, and judges it by screenshots,
 * sounds, stored values and the objects in the scenes. Begin starts a test with two containers at
 * 99 unless it is given other levels, and the GoTo helpers carry it on to the scene in question.
 * The road takes a player's ordinary steps, so a test adds by hand what departs from them. Order
 * matters: the cup is filled before the toppings, and a straw is placed before the drink.
 */
#include "framework/framework.h"
#include "games/slushy/drink_slush_scene.h"
#include "games/slushy/fill_cup.h"
#include "shell/state/wallet.h"
#include "tests/slushy/slushy_test.h"
#include "tests/support/slushy_refill.h"
#include "tests/support/way_out.h"

namespace playhouse::slushy {
namespace {

using testing::Contains;
using testing::StartsWith;

constexpr Color kBluePaint = Rgb(0x3CA8FF), kStrawberry = Rgb(0xFF4F8B), kOrange = Rgb(0xFF9420);

bool Near(Rgba pixel, Color color) {
    const Color off = ToColor(pixel) - color;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.12f;
}

/// The share of a rectangle's pixels that have about that colour.
float Share(const Pixels& picture, Vec2 centre, Vec2 reach, Color color) {
    int matches = 0;
    for (int y = centre.y - reach.y; y < centre.y + reach.y; ++y) {
        for (int x = centre.x - reach.x; x < centre.x + reach.x; ++x)
            matches += Near(picture.At(x, y), color);
    }
    // The reach is half of each side, so {60, 4} covers 120 by 8 pixels and the divisor is 4 * 60
    // * 4 = 960.
    return matches / (4 * reach.x * reach.y);
}

TEST_F(Slushy, FromAnEmptyStoreThroughADrinkAndBackToTheHub) {
    Boot();
    road.shots = true;
    road.Play();
    // 224 units were poured, and a level is seven of them.
    EXPECT_NEAR(Level(1) + Level(2), 2 * 99 - 32, 1);
    // The first two levels come from memory and are compared with the stored text, so this fails
    // if the drink was counted but not saved. The eight containers at -1 are still locked.
    EXPECT_EQ(Prefs().GetString("Data2"), fmt::format("{};{};-1;-1;-1;-1;-1;-1;-1;-1;", Level(1), Level(2)));
}

TEST_F(Slushy, PaintingAndMovingAStickerAreHeard) {
    Begin();
    road.Paint(5, kCup + Vec2{-220, -150}, kCup + Vec2{220, -130});
    EXPECT_THAT(Audio().TakeStarted(), Contains("common/brush"));
    Press(OnPopUp("PopUpFingerPainting", "ButtonAccept"));
    road.AddSticker(1, kCup + Vec2{0, 40});
    // Whatever was started by adding the sticker is taken out here, so that the drag alone
    // accounts for the next check.
    Audio().TakeStarted();
    Drag(*Find("StickersHolder")->children().back(), kCup + Vec2{-60, -20});
    EXPECT_THAT(Audio().TakeStarted(), testing::IsSupersetOf({"common/pop", "common/tick"}));
}

TEST_F(Slushy, AStrawClicksAsTheFingerTakesIt) {
    Begin();
    GoToToppings();
    Press("TopButtonsHolder/ButtonNext");
    UntilTouchable("ButtonHome");
    Audio().TakeStarted();
    Down(StrawHead(2));
    Wait(0.1f);
    EXPECT_THAT(Audio().TakeStarted(), Contains("common/tick"));
    Up();
}

TEST_F(Slushy, TheCupThatWasDecoratedIsTheOneThatIsDrunk) {
    Begin();
    road.DecorateCup();
    Tap(Spot(400, 1100));  // Puts the gizmo away.
    Wait(1);
    const Pixels decorated = Screenshot();
    road.Next("SelectFlavor");
    road.FillCup();
    road.AddToppings();
    Press("TopButtonsHolder/ButtonNext");
    road.PlaceStraw(5);
    road.Next("DrinkSlush");
    Wait(2);
    Tap(Spot(20, 700));  // Puts the hand away.
    Wait(1);

    const Pixels served = Screenshot();
    const Vec2 cup = Spot("CupStand/Cup").pixel();
    int same = 0;
    // One row of 80 pixels is compared at the same offset from the cup's middle in both pictures,
    // as the cup need not stand in the same place in both scenes. At least 71 must agree.
    for (int x = -40; x < 40; ++x) {
        same += Near(served.At(cup.x + x, cup.y + 40), ToColor(decorated.At(kCup.x + x, kCup.y + 40)));
    }
    EXPECT_GT(same, 70) << "the sticker";
    EXPECT_GT(Share(served, cup + Vec2{0, -140}, {60, 4}, kBluePaint), 0.8f);
    EXPECT_GT(Share(served, cup + Vec2{0, -185}, {80, 12}, kOrange), 0.3f);
    EXPECT_GT(Share(served, cup + Vec2{-120, 90}, {20, 25}, kStrawberry), 0.3f);
    // Straws are counted from one and sprite cells from zero, so straw 5 shows cell 4.
    EXPECT_EQ(Find<Image>("StrawCup")->sprite.cell(), 4);

    // The back key on the last popup must not leave an empty cup.
    const Vec2 full = Find("Cup/SlushMask/Slush")->localPosition();
    road.Drink();
    Back();
    Wait(1);
    EXPECT_EQ(Find("Cup/SlushMask/Slush")->localPosition(), full);
    road.Drink();
}

TEST_F(Slushy, PaintIsKeptOnlyWhenAcceptedAndReplayClearsTheCup) {
    Begin();
    // Waits before it looks, then wants more than 768 of the strip's 960 pixels in blue, so stray
    // pixels cannot pass for paint.
    const auto paintShows = [&] {
        Wait(1.5f);
        return Share(Screenshot(), kCup, {60, 4}, kBluePaint) > 0.8f;
    };
    const auto paint = [&] { road.Paint(5, kCup - Vec2{100, 0}, kCup + Vec2{100, 0}); };

    paint();
    EXPECT_TRUE(paintShows());
    Back();
    EXPECT_FALSE(paintShows());
    Drag(kCup - Vec2{100, 0}, kCup + Vec2{100, 0});
    EXPECT_FALSE(paintShows()) << "the brush was put away with the paints";
    Press("ButtonPaint");
    Back();  // Before the brush is ready.
    Drag(kCup - Vec2{100, 0}, kCup + Vec2{100, 0});
    EXPECT_FALSE(paintShows()) << "the brush came out after the paints were put away";

    paint();
    Press(OnPopUp("PopUpFingerPainting", "ButtonAccept"));
    EXPECT_TRUE(paintShows());
    road.ChoosePattern(1);
    road.AddSticker(2, {790, 1200});
    EXPECT_LT(Distance(Spot("StickersHolder/Sticker").pixel(), kCup), 260) << "a sticker stays on the cup";
    Press("ButtonReplay");
    EXPECT_FALSE(paintShows());
    EXPECT_FALSE(Find("StickersHolder/Sticker"));
    // The sticker's object must be gone, but the pattern's image stays in the scene and only turns
    // transparent, so it is judged by its alpha.
    EXPECT_EQ(Find<Image>("Cup/CupMask/Pattern")->color.a, 0);
}

TEST_F(Slushy, AfterNextAndBeforeTheCurtainTheBackKeyAsksNothingAndTheWayGoesOn) {
    Begin();
    Press("TopButtonsHolder/ButtonNext");
    ExpectTheFarewellToIgnoreTheBackKey(*this, "SelectFlavor");
}

// Each scene says where its own farewells begin, so every one of them on the way is tried.
TEST_F(Slushy, AfterAnEmptyContainerAFullCupOrAStrawInTheCupTheBackKeyAsksNothingAndTheWayGoesOn) {
    // With the second container at 0, a tap on the handle leads to the ice instead of pouring,
    // which gives the first farewell. The refill then brings the game back with something to pour
    // for the later ones.
    Begin(0, "99;0;");
    GoToFlavors();
    Tap(kHandle);
    ExpectTheFarewellToIgnoreTheBackKey(*this, "MakeIce");
    RefillRoad{*this}.Play();
    Until("SelectFlavor");
    road.SlideTo(2);
    Down(kHandle);
    Until("the cup to be full", [] { return Find<FillCup>()->fullness() >= 1; });
    Up();
    ExpectTheFarewellToIgnoreTheBackKey(*this, "SlushDecoration");
    UntilTouchable(ToppingTile(1));
    Press("TopButtonsHolder/ButtonNext");
    road.PlaceStraw(3);
    Press("TopButtonsHolder/ButtonNext");
    ExpectTheFarewellToIgnoreTheBackKey(*this, "DrinkSlush");
}

TEST_F(Slushy, WhileTheStrawsArriveTheBackKeyAsksAndNoLetsThemCome) {
    constexpr float kStrawsArrive = 3;
    Begin();
    GoToToppings();
    Press("TopButtonsHolder/ButtonNext");
    Wait(0.5f);
    Back();
    Wait(0.1f);
    EXPECT_EQ(Menus().activeMenu, "PopUpAreYouSure") << "the back key asked nothing";
    // The expectation above lets the test run on, so without this condition a missing question
    // would lead to a press on a popup that is not there.
    if (IsPopUpOpen()) Press(OnPopUp("PopUpAreYouSure", "ButtonNo"));
    // The answer lets taps through before the straws can be taken, as every answer to the question does.
    Wait(kStrawsArrive);
    road.PlaceStraw(3);
    road.Next("DrinkSlush");
}

TEST_F(Slushy, AStickerIsScaledTurnedAndDeletedByItsHandles) {
    Begin();
    road.AddSticker(1, kCup);
    Wait(0.5f);
    const Ref<Object> sticker = Find("StickersHolder/Sticker");
    const Vec2 centre = Spot(*sticker).pixel();
    const float width = sticker->size().x * sticker->scale.x;
    // From the lower right corner to the upper right one, and further out.
    const Vec2 arm = Spot("ButtonScale").pixel() - centre;
    // Mirroring the arm gives a quarter turn if the sticker is square, and the factor 1.3 makes it
    // grow. The checks below leave slack for other shapes.
    Drag("ButtonScale", centre + 1.3f * Vec2{arm.x, -arm.y});
    EXPECT_GT(sticker->size().x * sticker->scale.x, 1.1f * width);
    // The remainder folds the angle into -180 to 180, so -270 or 450 degrees also count as the
    // expected 90.
    EXPECT_NEAR(std::remainder(sticker->worldRotation(), 360.f), 90, 15);
    EXPECT_LT(Distance(Spot(*sticker).pixel(), centre), 1);

    Press("ButtonDelete");
    Wait(0.5f);
    // The Ref turns false once its object is destroyed, so the one taken before the drag shows the
    // deletion.
    EXPECT_FALSE(sticker);
}

TEST_F(Slushy, TheDrinkPaysForAVideoAndForARating) {
    options.flags.video = options.flags.rating = 1;
    Begin();
    GoToDrink();
    const int coins = Prefs().GetInt("Coin");

    Press("ButtonVideo");
    EXPECT_THAT(TakeRequests(), Contains("show_Inter_Video_Ad 1"));
    Answer("GetVideoCallback", "true");
    Press("ButtonComment");
    EXPECT_THAT(TakeRequests(), Contains("show_Cm_Dialog 1"));
    Answer("GetCmCallback", "true");
    Wait(0.1f);
    EXPECT_EQ(Gems.Get(), 10);
    EXPECT_EQ(Prefs().GetInt("Coin"), coins + 5000);
}

TEST_F(Slushy, NoSipIsTakenOrHeardWhileTheQuestionIsAsked) {
    Begin();
    GoToDrink();
    // From then on the back key asks too, and can do so while a finger is on the drink.
    Press("ButtonHome");
    Press(OnPopUp("PopUpAreYouSure", "ButtonNo"));
    Wait(2.1f);

    const Ref<Object> slush = Find("Cup/SlushMask/Slush");
    const auto slurping = [] { return Live<SoundManager>()->DrinkSlush->playing(); };
    Down(kCup);
    Wait(1);
    // Stops here if no slurp is heard, since the silence expected further down would otherwise
    // prove nothing.
    ASSERT_TRUE(slurping());
    Back();
    Wait(0.5f);
    const float level = slush->localPosition().y;
    Wait(1);
    EXPECT_EQ(slush->localPosition().y, level);
    EXPECT_FALSE(slurping());
    Up();
    Press(OnPopUp("PopUpAreYouSure", "ButtonNo"));

    // The cup's own popup waits for an answer to a question asked as it empties.
    Down(kCup);
    // Gives the sip time to begin; if drinking() were still false, the wait below would end at
    // once.
    Wait(0.1f);
    Until(
        "the cup is empty", [] { return !Find<DrinkSlushScene>()->drinking(); }, 10);
    Up();
    Press("ButtonHome");
    Wait(2);
    EXPECT_EQ(Menus().activeMenu, "PopUpAreYouSure");
    Press(OnPopUp("PopUpAreYouSure", "ButtonNo"));
    UntilTouchable(OnPopUp("PopUpReply", "ButtonNext"));
}

TEST_F(Slushy, ADrinkCanBeMadeAfterAnAbandonedRefillAndFromDregs) {
    // The second container is empty, so its handle leads to a refill, which is then left with one
    // cell filled. The first holds 3 levels, or 21 units, far fewer than the 224 counted in the
    // first test.
    Begin(0, "3;0;");
    GoToFlavors();
    Tap(kHandle);
    RefillRoad refill{*this};
    refill.ChooseMold(1);
    refill.FillCell(1);
    road.Leave();
    road.Play();
    road.Play();
}

TEST_F(Slushy, FiftyToppingsGoOnTheSlushAndNextWaitsForAStraw) {
    Begin();
    GoToToppings();
    Tap(kCup);
    Tap(ToppingTile(1));
    Tap(Spot(40, 900));
    EXPECT_FALSE(Find("dec00")) << "nothing was chosen, and then the cup was missed";
    // One tap more than the limit: the names run from dec00 to dec49, so the 51st tap must not add
    // a dec50.
    for (int tap = 0; tap < 51; ++tap) Tap(kCup);
    EXPECT_TRUE(Find("Cup/SlushMask/Toppings/dec49") && Find("Copy/SlushMask/Toppings/dec49"));
    EXPECT_FALSE(Find("dec50"));

    Press("TopButtonsHolder/ButtonNext");
    road.PlaceStraw(1);
    Wait(1.2f);
    // Another straw takes the first out of the cup, and then goes back itself.
    Drag(Spot(734, 240), Spot(734, 700));
    Wait(0.5f);
    EXPECT_FALSE(Find<Image>("StrawCup")->enabled());
    EXPECT_TRUE(Find<Image>("Straw6")->enabled());
    Press("TopButtonsHolder/ButtonNext");
    // Next has to do nothing without a straw. Six seconds pass so that a scene change, had one
    // begun, would show.
    Wait(6);
    EXPECT_EQ(Scenes().active(), "SlushDecoration");
    road.PlaceStraw(6);
    road.Next("DrinkSlush");
    EXPECT_EQ(SlushyData().strawImgIndex, 5);
}

/// A monkey seldom gets far by itself, so it is handed the game at each station of a refill and at each step
/// of the decoration, and a grown-up then takes it back to the hub.
TEST_F(Slushy, NoStationFaultsInAMonkeysHands) {
    RefillRoad refill{*this};
    // Restarts the app with the second container empty, so a refill station does not depend on
    // what the monkey did at the one before.
    const auto toTheIce = [&] {
        Begin(0, "99;0;");
        GoToFlavors();
        Tap(kHandle);
        Until("MakeIce");
    };
    // The steps are captured by reference and run later, inside HandEachStationToAMonkey, so
    // refill and toTheIce must outlive that call. Each entry repeats the whole way to its station.
    const std::vector<Station> stations{
        {"the cup", [&] { Begin(); }},
        {"the molds", toTheIce},
        {"the pitcher",
         [&] {
             toTheIce();
             refill.ChooseMold(1);
         }},
        {"the freezer",
         [&] {
             toTheIce();
             refill.ChooseMold(1);
             refill.FillMold();
         }},
        {"the knife",
         [&] {
             toTheIce();
             refill.MakeIce();
             Until("CutFruit");
         }},
        {"the blender",
         [&] {
             toTheIce();
             refill.MakeIce();
             refill.CutFruit();
             Until("MixSlush");
         }},
        {"the toppings",
         [&] {
             Begin();
             GoToToppings();
         }},
        {"the straws",
         [&] {
             Begin();
             GoToToppings();
             Press("TopButtonsHolder/ButtonNext");
         }},
    };
    // Each station starts the app itself, with the levels that it needs.
    HandEachStationToAMonkey(*this, stations, [] {});
}

TEST_F(Slushy, TheBackKeyAsksFirstAndLeavingStoresWhatWasPoured) {
    Begin();
    GoToFlavors();
    road.Pour(2);
    Back();
    Press(OnPopUp("PopUpAreYouSure", "ButtonNo"));
    Wait(2.1f);
    Back();
    Wait(2.1f);
    EXPECT_EQ(Scenes().active(), "SelectFlavor");
    // The question opened by the press before is still unanswered, and this second press leaves
    // for the hub.
    Back();
    Until("HomeScene");
    // Pour(2) took 7 of the 99 levels, and leaving has to save that although no drink was
    // finished.
    EXPECT_THAT(Prefs().GetString("Data2"), StartsWith("99;92;"));
}

}  // namespace
}  // namespace playhouse::slushy
