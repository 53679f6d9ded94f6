/*
 * Checks the scene in which a strip of flavour containers slides under the player's finger and a
 * held handle pours into a cup. The tests look at where the strip rests, when the hint appears,
 * what starts and ends a pour, and what survives a refill. They act through touches and `road`,
 * then read the result from scene objects and saved data, so each must first reach the scene.
 */
#include "framework/tutorial/pointer_tutorial.h"
#include "games/slushy/fill_cup.h"
#include "games/slushy/slushy_flavors_slider.h"
#include "tests/slushy/slushy_test.h"
#include "tests/support/slushy_refill.h"

namespace playhouse::slushy {
namespace {

bool Pouring() {
    return Find<FillCup>()->pouring();
}

TEST_F(Slushy, TheStripAlwaysRestsOnAContainer) {
    Begin();
    GoToFlavors();
    // Dragging right has to end at container 1 and dragging left at container 10. Six flings carry
    // the strip past its end, so it must come back to rest there.
    for (const auto& [from, to, end] : {std::tuple{20.f, 780.f, 1}, std::tuple{780.f, 20.f, 10}}) {
        for (int fling = 0; fling < 6; ++fling) {
            Down(Spot(from, 1000));
            Move(0.1f, Spot(to, 1000));
            Up();
        }
        // A handle that can be touched is the sign that the strip has settled on its container.
        UntilTouchable(HandleOf(end));
        // Let go while held still beyond the end.
        Drag(Spot(from, 1000), Spot(to, 1000));
        UntilTouchable(HandleOf(end));
    }
}

TEST_F(Slushy, WhenTheCupIsShownAHandPointsAtTheHandleOfTheCentredContainer) {
    Begin();
    road.Next("SelectFlavor");
    const Tutorial1& hints = *Tutorial1::Instance();
    Until("the hint", [&] { return hints.showing(); });
    Wait(0.5f);
    EXPECT_GT(hints.animTutorialHolder->object().Get<CanvasGroup>()->alpha, 0.5f) << "The hand is seen";
    const int centred = Find<SlushyFlavorsSlider>()->centred().value();
    EXPECT_THAT(Spot(hints.animTutorial->object()).pixel(), IsAt(Spot(HandleOf(centred)).pixel()));
}

/// The cup looks full well before it is, and a child who lets go there must be shown that there is more to
/// pour.
TEST_F(Slushy, AHandComesBackToTheHandleOfAPlayerWhoStoppedPouringTooSoon) {
    Begin();
    GoToFlavors();
    const Tutorial1& hints = *Tutorial1::Instance();
    Down(kHandle);
    Wait(4);
    EXPECT_FALSE(hints.showing());
    Up();
    Wait(3);
    EXPECT_FALSE(hints.showing()) << "Not before the player hesitates";
    // With the 3 seconds above, the hint must come between 3 and 4.5 seconds after letting go.
    Until(
        "the hint", [&] { return hints.showing(); }, 1.5f);
    Wait(0.5f);
    EXPECT_GT(hints.animTutorialHolder->object().Get<CanvasGroup>()->alpha, 0.5f) << "The hand is seen";
    EXPECT_THAT(Spot(hints.animTutorial->object()).pixel(), IsAt(kHandle));

    road.Pour(8);
    Until("the next scene", [] { return Scenes().active() == "SlushDecoration"; });
}

TEST_F(Slushy, DraggingTheStripEndsThePour) {
    Begin();
    GoToFlavors();
    Down(kHandle);
    Wait(1);
    EXPECT_TRUE(Pouring());
    // The finger is still down, so it is the sideways move and not Up that ends the pour.
    Move(0.3f, kHandle + Vec2{280, 0});
    EXPECT_FALSE(Pouring());
    Up();
    road.SlideTo(1);
    EXPECT_FALSE(Pouring());
    EXPECT_FALSE(IsTouchable(*Find(HandleOf(2))));
}

TEST_F(Slushy, ASwipeAcrossALockedContainerCostsNothingButATapBuysIt) {
    options.flags.video = 0;
    Begin(50);
    GoToFlavors();
    Tap("Item03/Body");
    UntilTouchable(HandleOf(3));
    road.SlideTo(4);
    // By now a tap has brought the strip to 3 and a slide has taken it on to 4, so neither may
    // have spent any gems.
    EXPECT_EQ(Prefs().GetInt("Gems"), 50);
    Tap("Item04/Body");
    EXPECT_EQ(Level(4), GameData::kEmptyLevel);
}

TEST_F(Slushy, AContainerThatRunsDryStopsPouring) {
    Begin(0, "99;2;");
    GoToFlavors();
    Down(kHandle);
    Wait(2);
    // The finger still holds the handle, so the pour ended by itself.
    EXPECT_FALSE(Pouring());
    EXPECT_EQ(Level(2), 0);
    // 14 / 224 is 0.0625, a sixteenth of a full cup.
    EXPECT_FLOAT_EQ(Find<FillCup>()->fullness(), 14.f / 224);
}

TEST_F(Slushy, ThePourLightensTheGrainUpToWhiteAndNeverDarkensIt) {
    Begin();
    GoToFlavors();
    road.Pour(3);
    const Pixels& slush = Find<RawImage>("Cup/SlushMask/Slush")->texture->pixels();
    const Pixels& grain = Texture::Load("slushy/cup/slush_grain")->pixels();
    int painted = 0, darkened = 0, white = 0;
    for (int y = 0; y < slush.height(); ++y) {
        for (int x = 0; x < slush.width(); ++x) {
            const Rgba poured = slush.Row(y)[x], under = grain.Row(y)[x];
            // Clear pixels lie where nothing was poured, and comparing them would count as
            // darkening.
            if (poured.a == 0) continue;
            ++painted;
            // One darker channel is enough to count the pixel.
            darkened += poured.r < under.r || poured.g < under.g || poured.b < under.b;
            white += poured.r == 255 && under.r < 255;
        }
    }
    // Without enough painted pixels, finding none darkened would prove nothing.
    EXPECT_GT(painted, 10000);
    EXPECT_EQ(darkened, 0);
    EXPECT_GT(white, 0) << "The flavour is light enough to whiten some grain";
}

TEST_F(Slushy, ACupLeftForARefillComesBackAsItWasAndPoursOn) {
    Begin(0, "99;1;");
    GoToFlavors();
    road.Pour(1);
    ASSERT_EQ(Level(2), GameData::kEmptyLevel);
    // Noted before the scene is left, since the refill leads through other scenes and the cup is
    // found anew afterwards.
    const float poured = Find<FillCup>()->fullness();
    const Color color = Find<FillCup>()->topColor();

    Tap(kHandle);
    RefillRoad{*this}.Play();
    Until("SelectFlavor");
    road.SlideTo(2);
    EXPECT_EQ(Level(2), GameData::kRefilledLevel);
    EXPECT_THAT(Prefs().GetString("Data2"), testing::StartsWith("99;99;"));
    // Compared exactly: the cup must be brought back from kept values, not poured again to about
    // the same height.
    EXPECT_EQ(Find<FillCup>()->fullness(), poured);
    EXPECT_EQ(Find<FillCup>()->topColor(), color);
    EXPECT_EQ(Find<RawImage>("Cup/SlushMask/Slush")->texture, SlushyData().SlushImage);

    // Fullness and colour could be restored for show alone, so one more pour proves that the cup
    // still fills.
    road.Pour(1);
    EXPECT_GT(Find<FillCup>()->fullness(), poured);
}

}  // namespace
}  // namespace playhouse::slushy
