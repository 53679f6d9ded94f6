/*
 * Plays the cotton candy game from the hub to the eaten candy and checks its pixels, saved
 * unlocks, gems, hints and sounds. The tests share a Road whose steps build on each other: Enter,
 * Choose, Spin, Decorate, Unwrap, Eat. The host's side is played by hand: TakeRequests shows what
 * the game asked for, and Answer delivers a reply whenever the test likes, even late. What is
 * stored outlasts a second Boot, which several tests rely on. The last tests bite into small masks
 * without any scene, or hand the stages to a random player.
 */
#include "framework/capture/capture_cotton_stick_img.h"
#include "framework/framework.h"
#include "games/common/item_tile.h"
#include "games/cotton/eating_mask.h"
#include "games/cotton/gameplay.h"
#include "tests/support/cotton_road.h"
#include "tests/support/doors.h"
#include "tests/support/way_out.h"

namespace playhouse::cotton {
namespace {

using testing::Contains;

// Adds up the distances of the three colour channels and ignores alpha: (200, 100, 50) against
// (190, 120, 50) gives 10 + 20 + 0 = 30. The tests take more than 60 as changed and less than 12
// as the same picture.
int Difference(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct CottonCandy : Playthrough {
    Road road{*this};

    // Each call takes a new screenshot, so a colour that is to be compared later has to be kept
    // first.
    Rgba PixelAt(Vec2 point) { return Screenshot().At(point.x, point.y); }
    // Either badge means locked, so the check holds both with videos on offer and with gems alone.
    static bool Locked(const Object& item) {
        return item.Child(ItemTile::kVideoBadge).activeSelf() || item.Child(ItemTile::kGemBadge).activeSelf();
    }
    // Reads the number on the screen, not the stored one, and so compares as text.
    static std::string Counter() { return Find<Text>("GameCoins/Text")->text; }
};

TEST_F(CottonCandy, APlainCandyIsMadeEatenAndEatenAgain) {
    road.shots = "plain";
    Boot();
    road.Enter();
    // The arguments are shape, stick and flavour, counted from 1.
    road.Choose(2, 2, 1);
    road.Spin();
    EXPECT_EQ(Prefs().GetInt("TUTORIAL"), 2);
    EXPECT_THAT(Audio().Audible(), testing::Not(Contains("cotton/machine")));

    // A spot off the candy's middle that Decorate covers; its colour tells bare, decorated and
    // bitten candy apart.
    const Vec2 berry = kCandy + Vec2{110, 60};
    const Rgba bare = PixelAt(berry);
    road.Decorate();
    const Rgba decorated = PixelAt(berry);
    EXPECT_GT(Difference(bare, decorated), 60);

    road.Unwrap();
    // From here the candy is a photograph, which has to look like the live one at the same spot.
    EXPECT_LT(Difference(PixelAt(berry), decorated), 12);
    const Pixels& photograph = Find<RawImage>("Cotton")->texture->pixels();
    // The photograph must be cropped to the candy: a picture of the whole screen would fail this
    // limit.
    EXPECT_LT(photograph.width() * photograph.height(), kScreenSize.x * kScreenSize.y / 2);
    Tap(berry);
    Wait(4);
    EXPECT_GT(Difference(PixelAt(berry), decorated), 60);
    road.Shot("hint");
    road.Eat();

    Press(OnPopUp("EndMenu", "ButtonReplay"));
    Until("TransitionSceneSSS");
    Press("ButtonTapToEat");
    Wait(2.1f);
    // Replay brings back the whole candy, so the bite taken at this spot is gone again.
    EXPECT_LT(Difference(PixelAt(berry), decorated), 12);
    Press("TopButtonsHolder/ButtonHome");
    Until("MainScene");
    // The pictures are reached without any scene object, so leaving the game has to drop them
    // explicitly or they would stay in memory.
    EXPECT_FALSE(CaptureCottonStickImg::pictures().cottonStickFinished.picture);
    EXPECT_FALSE(CaptureCottonStickImg::pictures().cottonStickToys.picture);
    LeaveGame(*this);
}

TEST_F(CottonCandy, ARainbowCandysDecorationsAreMovedScaledDeletedAndKeptOnIt) {
    road.shots = "rainbow";
    Boot();
    road.Enter();
    road.Pick("Shape", 4);
    road.Pick("Stick", 1);
    Press("Flavors/Flavor4");
    Answer("GetVideoCallback", "true");
    road.Pick("Flavor", GameDataFlower::kRainbowFlavor);
    road.Spin();
    EXPECT_EQ(Find<Image>("StickHolder/Cotton")->sprite, Sprite("cotton/candy/rainbow", 3));

    road.OpenGroup(3);
    road.TapItem(1);
    const Ref<Object> heart = ActiveDecoration();
    Drag(*heart, Spot(790, kCandy.y - 40));
    // The finger goes to x = 790, but what counts is where the heart comes to rest: between 100
    // and 216 pixels right of the candy's middle.
    EXPECT_THAT(Spot(*heart).pixel().x - kCandy.x, testing::AllOf(testing::Gt(100), testing::Lt(216)));

    const float side = heart->size().x;
    // One drag of this button both scales and turns the heart, hence the two checks that follow.
    Drag(*Find<DecorationTransformFlower>()->ButtonScale, Spot(*heart).pixel() + Vec2{190, -60});
    EXPECT_GT(heart->size().x, side);
    EXPECT_NE(heart->rotation, 0);
    road.Shot("scaled");
    Tap(*Find<DecorationTransformFlower>()->ButtonDelete);
    // The reference turns false once its object is destroyed, so this proves the deletion.
    EXPECT_FALSE(heart);

    Press("ButtonNext");
    Press("ButtonBack");
    road.Decorate();
    road.Unwrap();
    road.Eat();
    Press(OnPopUp("EndMenu", "ButtonHome"));
    Until("MainScene");
}

/// A game always photographs its candy, but a photograph with nothing on it must not keep the child waiting.
TEST_F(CottonCandy, ACandyOfWhichNothingWasCapturedIsStillEatenToItsEnd) {
    Boot();
    road.Enter();
    // Jumping straight to the eating scene skips the photograph, so there is no picture to show or
    // to bite.
    Load("Gameplay2");
    road.OpenWrapping();
    EXPECT_FALSE(Find<RawImage>("Cotton")->enabled());
    road.Eat();
    Press(OnPopUp("EndMenu", "ButtonHome"));
    Until("MainScene");
}

TEST_F(CottonCandy, AVideoUnlocksWhatWasAskedForWhereverThePlayerHasGoneSince) {
    Boot();
    road.Enter();
    Press("Shapes/Shape1");
    UntilTouchable("Sticks/Stick8");
    Wait(1);
    Tap("Sticks/Stick8");
    EXPECT_THAT(TakeRequests(), Contains("show_Inter_Video_Ad 12"));
    Answer("GetVideoCallback", "true");
    EXPECT_FALSE(Locked(*Find("Stick8/Item")));
    // The video opens the stick but does not choose it.
    EXPECT_EQ(CottonData().SelectedStick, 0);

    Boot();
    road.Enter();
    road.Choose(1, 8, 2);
    road.Spin();
    road.OpenGroup(2);
    road.TapItem(4);
    // The player moves on to another group and then to the next menu while the request for tile 4
    // of group 2 is still open.
    road.OpenGroup(1);
    Press("ButtonNext");
    Answer("GetVideoCallback", "true");
    Answer("GetVideoCallback", "true");
    // Lists hold indexes from 0: stick 8, opened before the second Boot, is 7, and tile 4 of group
    // 2 is 3. Datas1 belongs to the group opened last and must stay unwritten, or the unlock went
    // to what was on display.
    EXPECT_EQ(Prefs().GetString("Datas8"), "0;1;7");
    EXPECT_EQ(Prefs().GetString("Datas2"), "0;1;3");
    EXPECT_FALSE(Prefs().Has("Datas0") || Prefs().Has("Datas1"));

    road.Unwrap();
    Press("VideoBtn");
    Answer("GetVideoCallback", "true");
    EXPECT_EQ(Counter(), "100");
    Press("CommentBtn");
    Answer("GetCmCallback", "true");
    // The video brought 100, and the comment adds 88.
    EXPECT_EQ(Counter(), "188");
}

TEST_F(CottonCandy, FiftyGemsUnlockAFlavorForGoodAndFortyNineDoNot) {
    options.flags.video = 0;
    // With 99 gems the first flavour costs 50 and leaves 49, one too few for the second.
    Prestore([](Store& store) { store.SetInt("Gems", 99); });
    Boot();
    road.Enter();
    road.Pick("Shape", 3);
    road.Pick("Stick", 1);
    Press("Flavors/Flavor5");
    EXPECT_EQ(Counter(), "49");
    Press("Flavors/Flavor6");
    EXPECT_THAT(TakeRequests(), Contains("showToast 金币不足!"));
    EXPECT_TRUE(Locked(*Find("Flavor6/Item")));

    Boot();
    road.Enter();
    // Flavour 5 can be chosen here only if its unlock was stored, as 49 gems would not buy it
    // again.
    road.Choose(3, 1, 5);
    EXPECT_EQ(CottonData().SelectedFlavor, 5);
    EXPECT_EQ(Gems.Get(), 49);
}

TEST_F(CottonCandy, AVideoThatEndsLateOpensNothingThatWasRefusedSince) {
    Boot();
    road.Enter();
    road.Pick("Shape", 1);
    road.Pick("Stick", 8);
    EXPECT_THAT(TakeRequests(), Contains("show_Inter_Video_Ad 12"));

    // The host stops offering videos, and there are no gems to pay with.
    options.flags.video = 0;
    Press("ButtonHome");
    Until("MainScene");
    Press("ButtonPlay");
    road.Pick("Shape", 1);
    road.Pick("Stick", 9);
    EXPECT_THAT(TakeRequests(), Contains("showToast 金币不足!"));
    // This answers the request for stick 8. Stick 9 was asked for later and refused, so a late
    // reply must not be credited to it.
    Answer("GetVideoCallback", "true");
    EXPECT_TRUE(Locked(*Find("Stick9/Item")));
}

TEST_F(CottonCandy, AStillStickGathersNothingAndReplayBeginsAgain) {
    Boot();
    road.Enter();
    road.Choose(1, 1, 1);
    road.AwaitTheSwitch();
    Tap("ButtonMachineOn");
    Wait(2);
    Down({480, 450});
    Move(1, {0, 1400});
    Wait(1);
    const Ref<CottonStick> stick = Find<CottonStick>();
    // Taken while the finger rests but is still down; three more seconds must not change the scale
    // at all, since candy gathers only on a moving stick.
    const Vec2 grown = stick->CottonShape->object().scale;
    Wait(3);
    EXPECT_EQ(stick->CottonShape->object().scale, grown);
    // The finger is far out at the screen's edge, yet the target stops at this limit.
    EXPECT_LT(Distance(stick->AddCottonTarget->position(), {-1.7f, -2.5f}), 0.01f);
    Up();
    Press("ButtonHome");
    Until("MainScene");
    // The machine was never switched off, so going home has to silence it.
    EXPECT_THAT(Audio().Audible(), testing::Not(Contains("cotton/machine")));

    Press("ButtonPlay");
    road.Choose(1, 1, 1);
    road.Spin();
    // Throws away the requests made so far, so that the advertisement found next was asked for by
    // the replay.
    TakeRequests();
    Press("ButtonReplay");
    EXPECT_THAT(TakeRequests(), Contains("show_Inter_Ad"));
    UntilTouchable("Shapes/Shape2");
    EXPECT_EQ(CottonData().SelectedShape, 0);
}

TEST_F(CottonCandy, DamagedListsAreReadAsFarAsTheyMakeSense) {
    Prestore([](Store& store) {
        store.SetString("Datas5", "x;;3;12;-1;99999999999");
        store.SetInt("Datas4", 7);
    });
    Boot();
    road.Enter();
    CottonData().Unlock({CottonList::Bows, 7});
    CottonData().Unlock({CottonList::CottonBags, 9});
    // Of the damaged text only 3 survives: "x" and the empty entry are no numbers, and 12, -1 and
    // 99999999999 are out of range. 0 and 1 are there without being stored, and 7 was just
    // unlocked.
    EXPECT_EQ(Prefs().GetString("Datas5"), "0;1;3;7");
    // A number stored in place of the text counts as no list, so its 7 does not appear.
    EXPECT_EQ(Prefs().GetString("Datas4"), "0;1;4;9");
}

TEST_F(CottonCandy, LaterGamesShowTheirHintsOnlyToAPlayerWhoHesitates) {
    Prestore([](Store& store) { store.SetInt("TUTORIAL", 2); });
    Boot();
    road.Enter();
    road.Choose(1, 1, 1);
    road.AwaitTheSwitch();
    // The hint is due between 8.5 and 9.5 seconds after the switch is ready; the two waits check
    // both sides of that window.
    Wait(8.5f);
    EXPECT_NE(Find<Animator>("Machine")->state(), "MachineTutorial");
    Wait(1);
    EXPECT_EQ(Find<Animator>("Machine")->state(), "MachineTutorial");

    Tap("ButtonMachineOn");
    Wait(9.5f);
    const Ref<Animator> stick = Find<Animator>("StickHolder");
    EXPECT_EQ(stick->state(), "Default");
    Wait(1);
    EXPECT_EQ(stick->state(), "tutorial");
    Drag({480, 450}, {380, 450});
    // Moving the stick sends the hint away, and ten seconds later it is still not back.
    Wait(10);
    EXPECT_EQ(stick->state(), "Default");
}

TEST_F(CottonCandy, TheHandComesBackToTheSwitchForAsLongAsThePlayerHesitates) {
    const auto handShown = [] { return Find("Machine/Body/Hint")->Get<CanvasGroup>()->alpha > 0.5f; };
    // With no lessons behind the player the hand must come within a second; after two it may take
    // ten.
    for (const int lessons : {0, 2}) {
        Prestore([lessons](Store& store) { store.SetInt("TUTORIAL", lessons); });
        Boot();
        road.Enter();
        road.Choose(1, 1, 1);
        road.AwaitTheSwitch();
        Until("the hand", handShown, lessons == 0 ? 1 : 10);
        for (int comeback = 0; comeback < 2; ++comeback) {
            Until(
                "the hand to go", [&] { return !handShown(); }, 6);
            // Each pause between two showings lasts from 8 to 10 seconds, whatever the number of
            // lessons.
            Wait(8);
            EXPECT_FALSE(handShown()) << "Not before the player hesitates, after " << lessons << " lessons";
            Until("the hand", handShown, 2);
        }
        Tap("ButtonMachineOn");
        Until("the stick", [] { return static_cast<bool>(Find<CottonStick>()); });
        Wait(1);
        EXPECT_FALSE(handShown());
    }
}

TEST_F(CottonCandy, TheRowScrollsToItsLastItemAndEachMenuMovesOnlyItsOwnThings) {
    Boot();
    road.Enter();
    road.Choose(3, 1, 2);
    road.Spin();
    road.OpenGroup(3);
    road.TapItem(1);
    const Ref<Object> heart = ActiveDecoration();
    Down("ButtonScrollNext");
    // Holding the button keeps the row scrolling, long enough here to bring tile 24, stored as 23,
    // within reach.
    Wait(7.5f);
    Up();
    road.TapItem(24);
    Answer("GetVideoCallback", "true");
    EXPECT_EQ(Prefs().GetString("Datas3"), "0;1;23");
    EXPECT_FALSE(Locked(ItemTileAt(24)));

    Press("ButtonNext");
    road.OpenGroup(5);
    EXPECT_EQ(ItemTileAt(1).parent()->childCount(), 8);
    // The row was left at its far end, so a touchable first tile shows that the new group starts
    // from the beginning.
    EXPECT_TRUE(IsTouchable(ItemTileAt(1)));
    const Vec2 place = heart->position();
    Drag(*heart, kCandy + Vec2{-150, 0});
    // The heart belongs to the first menu and must ignore the finger while the second is open;
    // after ButtonBack it can be moved again.
    EXPECT_EQ(heart->position(), place);

    road.OpenGroup(6);
    road.TapItem(2);
    const Ref<Object> toy = ActiveDecoration();
    Drag(*toy, Spot(790, 600));
    Wait(0.5f);
    EXPECT_NEAR(toy->position().x, 1.6f, 0.1f);

    Press("ButtonBack");
    Wait(1.1f);
    Drag(*heart, kCandy + Vec2{0, 120});
    EXPECT_NE(heart->position(), place);
}

/// The row is refilled out of sight, so just after a group button its tiles still show the group before.
TEST_F(CottonCandy, ATileGivesTheDecorationItShowsWhileTheRowChangesGroup) {
    Boot();
    road.Enter();
    road.Choose(1, 1, 1);
    road.Spin();
    // Both helpers look the object up on each call, so they give what is on the screen at that
    // moment.
    const auto tilePicture = [] { return ItemTileAt(2).Child(ItemTile::kPicture).Get<Image>()->sprite; };
    const auto decorationPicture = [] { return ActiveDecoration().GetBelow<Image>()->sprite; };
    road.OpenGroup(1);
    const Sprite pearl = tilePicture();
    Press("ButtonDecoration2");
    // Tapped at once, while the tile still shows the pearl of group 1. The decoration must match
    // that picture and not group 2, which is already selected.
    road.TapItem(2);
    EXPECT_EQ(decorationPicture(), pearl);

    const Sprite fruit = tilePicture();
    EXPECT_NE(fruit, pearl);
    road.TapItem(2);
    EXPECT_EQ(decorationPicture(), fruit);
}

/// A monkey seldom gets far by itself, so it is handed the game at each later stage.
TEST_F(CottonCandy, NoStageFaultsInAMonkeysHands) {
    enum Stage { kMachine, kDecorating, kGifts, kEating, kStages };
    // Sixteen rounds visit each stage four times. Round 6, for example, is stage 6 % 4 = 2, the
    // gifts, with seed 7, videos on (6 / 4 % 2 = 1) and shape 2.
    for (int round = 0; round < 4 * kStages; ++round) {
        const int stage = round % kStages;
        seed = round + 1;
        options.flags.video = round / kStages % 2;
        Boot();
        road.Enter();
        road.Choose(round / kStages + 1, 1, 2);
        stage == kMachine ? road.AwaitTheSwitch() : road.Spin();
        // The stages build on each other, so eating needs the decorating too, before Unwrap.
        if (stage >= kGifts) road.Decorate();
        if (stage == kEating) road.Unwrap();
        // Play goes on for up to 60 seconds in steps of one, and ends early if the monkey finds
        // its way home.
        for (int second = 0; second < 60 && Scenes().active() != kCottonDoor.home; ++second) Monkey(1);
        EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << "round " << round;
    }
}

TEST(EatingMask, ABiteIsCutOffAtTheEdgeAndItsRingLeavesThinCandy) {
    Pixels mask = EatingMask::AlphaScale(Pixels(800, 1400, {0, 0, 0, 255}));
    Pixels bite(128, 128);
    // In a bite, blue says how much candy stays: 0 clears the pixel, 128 leaves two fifths of its
    // alpha, and 255 leaves it whole.
    bite.At(64, 64).b = 128;
    bite.At(65, 64).b = 255;
    EatingMask::Bite(mask, {0, 700}, bite);
    // The mask has half the screen's scale, so the bite's middle falls on (0, 350) and its left
    // half is cut off. That leaves 64 columns of 128 rows, less the two pixels set above.
    EXPECT_EQ(std::ranges::count(mask.all(), Rgba{255, 255, 255, 0}), 64 * 128 - 2);
    EXPECT_EQ(mask.At(0, 350).a, 102);
    EXPECT_EQ(mask.At(1, 350).a, 255);
}

/// Ring after ring round the last of the candy must not leave what no one can see to keep the candy from its
/// end.
TEST(EatingMask, OnlyCandyThatCanBeSeenIsLeftToEat) {
    Pixels ring(128, 128, {255, 255, 255, 255});
    for (int y = 0; y < 128; ++y) {
        // Eight columns of ring in a bite that otherwise changes nothing; centred on x = 42 they
        // cover columns 38 to 45 of the mask.
        for (int x = 60; x < 68; ++x) ring.At(x, y).b = 128;
    }
    Pixels mask(100, 100, {255, 255, 255, 0});
    const auto paint = [&](int left, int right, std::uint8_t alpha) {
        for (int y = 0; y < 100; ++y) {
            for (int x = left; x < right; ++x) mask.At(x, y).a = alpha;
        }
    };
    paint(30, 40, 255);
    paint(40, 44, 30);  // The photograph's faint edge.
    const int candy = EatingMask::CountCandy(mask);
    EXPECT_GT(candy, 0);

    const Vec2 onTheEdge = Vec2{42, 50} / EatingMask::screenScale;
    EatingMask::Bite(mask, onTheEdge, ring);
    EXPECT_EQ(EatingMask::CountCandy(mask), candy) << "A ring over the faint edge makes no candy of it";
    // 30 * 0.4 = 12. The solid columns 38 and 39 are thinned as well, to 102, but still count as
    // candy.
    EXPECT_EQ(mask.At(41, 50).a, 12);

    const Vec2 onTheCandy = Vec2{35, 50} / EatingMask::screenScale;
    EatingMask::Bite(mask, onTheCandy, ring);
    EXPECT_EQ(mask.At(35, 50).a, 102) << "The first ring leaves thin candy";
    EXPECT_GT(EatingMask::CountCandy(mask), 0);
    EatingMask::Bite(mask, onTheCandy, ring);
    // 255 becomes 102 with the first ring and 40 with the second, which is too faint to count.
    EXPECT_EQ(mask.At(35, 50).a, 40) << "and the next eats it";

    // Specks a pixel or two across, as bites that overlap leave between them.
    paint(0, 100, 0);
    // Each speck is two pixels wide and one high. No two of them share a row or lie in
    // neighbouring rows, so they cannot join into a larger crumb.
    for (int speck = 0; speck < 40; ++speck) {
        mask.At(5 + speck * 2 % 90, 2 + speck * 7 % 96).a = 255;
        mask.At(6 + speck * 2 % 90, 2 + speck * 7 % 96).a = 255;
    }
    EXPECT_EQ(EatingMask::CountCandy(mask), 0);
    // The search for a crumb has to agree with the count: when nothing counts as candy, there is
    // none to point at.
    EXPECT_FALSE(EatingMask::HighestCrumb(mask));
}

/// A monkey seldom gets far by itself, so it is handed the game at each of its menus and steps, and a
/// grown-up then takes it back to the hub.
TEST_F(CottonCandy, NoStepFaultsInAMonkeysHands) {
    const auto toTheMachine = [this] {
        road.Choose(1, 1, 1);
        road.AwaitTheSwitch();
    };
    // Each station spells out its whole route from the shapes menu, because the start function
    // passed below goes no further than Enter.
    const std::vector<Station> steps{
        {"the shapes", [] {}},
        {"the sticks", [this] { road.Pick("Shape", 1); }},
        {"the flavours",
         [this] {
             road.Pick("Shape", 1);
             road.Pick("Stick", 1);
         }},
        {"the machine", toTheMachine},
        {"the decorations",
         [this] {
             road.Choose(1, 1, 1);
             road.Spin();
         }},
        {"the second menu",
         [this] {
             road.Choose(1, 1, 1);
             road.Spin();
             road.Decorate();
         }},
        {"the eating",
         [this] {
             road.Choose(1, 1, 1);
             road.Spin();
             road.Decorate();
             road.Unwrap();
         }},
    };
    HandEachStationToAMonkey(*this, steps, [this] {
        Boot();
        road.Enter();
    });
}

}  // namespace
}  // namespace playhouse::cotton
