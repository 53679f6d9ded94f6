/*
 * Tests the salon job by job: choosing a stencil, rubbing it on, peeling the paper, tracing,
 * wiping, colouring, and the erase with its soak, laser and foam. Begin boots, and Visit puts the
 * model and place into TattooData before loading the scene. SalonRoad then does whole jobs with
 * the finger, and single strokes are made by hand where their timing matters. Results are read
 * from the phase in SalonRules, the pixels of its paint engine, the tattoos kept in TattooData and
 * the saved settings. Some tests measure the layout on every model and place instead.
 */
#include "games/common/item_tile.h"
#include "games/tattoo/salon_guide.h"
#include "games/tattoo/tattoo_machine.h"
#include "tests/support/doors.h"
#include "tests/support/tattoo_salon_road.h"
#include "tests/support/way_out.h"

namespace playhouse::tattoo {
namespace {

using enum SalonPhase;

// The colour of ink tile 2.
constexpr Rgba kSkyInk{0x4F, 0xB8, 0xFF, 0xFF};
constexpr int kCalf = 3;

/// These begin at the salon's door; the way there has tests of its own.
class TattooSalon : public Playthrough {
protected:
    void Begin(int model, int place, int video = 0) {
        options.flags.video = video;
        Boot();
        EnterGame(*this, kTattooDoor);
        Visit(model, place);
    }
    // Goes straight to the salon, past the picker and the check-up. The selection must be written
    // before the scene is loaded. Models count from 0 and places from 1. A test may call this
    // repeatedly without a restart; pointers and references into the old scene must then be
    // fetched again.
    void Visit(int model, int place) {
        TattooData().selectedModel = model;
        TattooData().selectedLocation = place;
        Load("TattooSalon");
        Wait(0.1f);
    }
    // Tiles are numbered from 1 here, as on the road, while the tray's children count from 0.
    static Object& TileOf(const std::string& tray, int number) {
        return Find(tray + "/ScrollRect/Content")->Child(number - 1);
    }
    static bool Badged(const std::string& tray, int number) {
        return TileOf(tray, number).Child(ItemTile::kVideoBadge).activeSelf();
    }
    // Stencils and inks both ask with number 22, so this serves either tray. It must follow the
    // tap that asks.
    void WatchVideo() {
        EXPECT_THAT(TakeRequests(), testing::Contains("show_Inter_Video_Ad 22"));
        Answer("GetVideoCallback", "true");
    }

    SalonRoad road{*this};
};

// Leaves out soft edges: an alpha of 243 out of 255 passes, 242 does not.
bool IsSolid(Rgba pixel) {
    return ToColor(pixel).a >= 0.95f;
}

/// How many pixels of the salon's painting differ from those.
long PixelsChanged(const Pixels& before) {
    // Both pictures must have the same size, as they are compared index by index.
    const std::span<const Rgba> now = SalonRules().paintEngine->pixels.all(), then = before.all();
    long changed = 0;
    for (std::size_t i = 0; i < now.size(); ++i) changed += now[i] != then[i];
    return changed;
}

/// How much of an object's width the screen shows, from 0 to 1.
float ShareOfWidthOnScreen(const Object& object) {
    // Both edges are clamped to the screen before they are subtracted: an object from -50 to 150
    // shows 150 of its 200 pixels, which gives 0.75. Its width must not be zero.
    const float left = WorldToScreen(object.toWorld() * object.rect().min).x;
    const float right = WorldToScreen(object.toWorld() * object.rect().max).x;
    const auto shown = [](float x) { return std::clamp(x, 0.f, kScreenSize.x); };
    return (shown(right) - shown(left)) / (right - left);
}

/// The pixel of a picture at a point of the world; clear beside it.
Rgba PixelUnder(const Image& image, Vec2 point) {
    const Pixels& pixels = image.sprite.texture()->pixels();
    // The inverse transform gives a point measured from the picture's middle, and half the size
    // moves it to the corner from which pixels are counted. In a picture 512 wide, the middle
    // becomes pixel 256. This takes one unit of the object's size as one pixel of its texture.
    const PixelPlace at(image.object().toWorld().Inverse() * point + image.object().size() / 2.f);
    return pixels.Contains(at.x, at.y) ? pixels.At(at.x, at.y) : Rgba{};
}

TEST_F(TattooSalon, AtAMousesRateTheStencilRubsOnPeelsAndIsTracedAsQuicklyAsAtAScreens) {
    struct Pace {
        float rubSeconds;
        float tracedByThreeRows;
    };
    std::map<float, Pace> paces;
    for (const float rate : {0.f, 12.f}) {
        Begin(1, 1);
        road.TapStencil(1);
        road.Await(StencilShown);
        // The rate changes only once the stencil is shown, so the way there is the same in both
        // rounds and only the strokes differ.
        movesPerSecond = rate;
        const double rubbing = Time().elapsed();
        road.Rub();
        paces[rate].rubSeconds = static_cast<float>(Time().elapsed() - rubbing);
        road.Peel();
        Wait(3);
        if (SalonRules().Phase != Tracing) {
            // A failure that does not end the test, so the other rate is still tried.
            ADD_FAILURE() << "The paper stays on at " << rate << " moves a second";
            continue;
        }
        // Three rows leave the trace unfinished; a full bar would read 1 at both rates and hide
        // any difference.
        road.Sweep(0, 3);
        Wait(0.3f);  // For the bar's next look.
        paces[rate].tracedByThreeRows = SalonRules().progressBar->value();
    }
    EXPECT_NEAR(paces[12].rubSeconds, paces[0].rubSeconds, 0.1f);
    EXPECT_NEAR(paces[12].tracedByThreeRows, paces[0].tracedByThreeRows, 0.03f);
}

TEST_F(TattooSalon, AWholeTattooIsKeptWithItsInk) {
    Begin(2, 2);
    SalonRoad{*this, "salon"}.WholeTattoo(2, 2);

    const TattooGameData& data = TattooData();
    // Place 2 is kept at index 1.
    ASSERT_TRUE(data.UradjeneTetovaze[1]);
    const std::span<const Rgba> tattoo = data.UradjeneTetovaze[1]->pixels().all();
    const auto inked = std::ranges::count_if(tattoo, [](Rgba pixel) {
        return IsSolid(pixel) && std::abs(pixel.r - kSkyInk.r) < 25 && std::abs(pixel.g - kSkyInk.g) < 50 &&
               pixel.b > 190;
    });
    // More than half of the solid pixels must have the ink's colour; the rest may be lines or
    // shades. The corner pixel must be clear, so the tattoo is kept without a background.
    EXPECT_GT(inked, std::ranges::count_if(tattoo, IsSolid) / 2);
    EXPECT_EQ(tattoo.front().a, 0);
    EXPECT_EQ(data.UradjeneTetovazeScale[1], Vec2{1.45f});
    EXPECT_EQ(data.locationRotZ, 340);
}

TEST_F(TattooSalon, TheMachineColoursRedUntilAnInkIsChosen) {
    Begin(1, 4);
    road.Outline(2);
    // No ink is tapped between the outline and the colouring, so the machine works with the one it
    // starts with, which must also be the colour on tile 1.
    SalonRoad{*this, "first_ink"}.Colour();
    const auto isRed = [](Rgba pixel) { return IsSolid(pixel) && pixel.r > 200 && pixel.g + pixel.b < 100; };
    EXPECT_GT(std::ranges::count_if(SalonRules().paintEngine->pixels.all(), isRed), 2000);
    EXPECT_EQ(TileOf("InkButtonsHolder", 1).Child(ItemTile::kPicture).Get<Image>()->color,
              SalonRules().tattooMachineInkColor->color);
}

TEST_F(TattooSalon, TheEraseRoadEmptiesThePlace) {
    Begin(3, 4);
    road.WholeTattoo();
    Visit(3, 4);
    // The place already holds a tattoo, and a different stencil goes over it, so the erase has to
    // deal with both the new work and the kept one.
    road.Outline(23);
    road.TapInk(4);
    road.Colour();
    SalonRoad{*this, "erase"}.Erase();
    // Erasing alone does not drop the kept tattoo; leaving with Next does.
    EXPECT_TRUE(TattooData().UradjeneTetovaze[3]);

    Press("ButtonNext");
    Until("Select Place");
    EXPECT_FALSE(TattooData().UradjeneTetovaze[3]);
}

// A dab is over before the machine's next check of its work, so only the end of the stroke can find it done.
TEST_F(TattooSalon, TheStrokeThatFinishesTheJobCountsThoughItEndsBeforeTheNextCheck) {
    Begin(1, 2);
    road.TapStencil(1);
    road.Rub();
    road.Peel();
    road.Await(Tracing);
    road.Sweep(0, 6);
    // The sweep has to stop just short of the end, or the dab would have nothing left to finish
    // and the test would prove nothing.
    ASSERT_LT(SalonRules().progressBar->value(), 1);
    road.Dab();
    Wait(0.5f);
    EXPECT_EQ(SalonRules().progressBar->value(), 1);
    EXPECT_FALSE(SalonRules().tattooMachine->running());

    road.Wipe();
    road.TapInk(2);
    road.Colour();
    // The same again for the laser, whose last stroke must bring on the next phase as well.
    Press("ButtonErase");
    road.Soak();
    road.Await(Lasering);
    road.Sweep(0, 6);
    ASSERT_EQ(SalonRules().Phase, Lasering);
    road.Dab();
    Wait(0.5f);
    EXPECT_EQ(SalonRules().Phase, Erased);
}

TEST_F(TattooSalon, AMachineThatLosesItsFingerStaysWhereItIsAndInksNoMore) {
    Begin(1, 2);
    road.Outline();
    road.TapInk(2);
    const Object& machine = SalonRules().tattooMachine->object();
    // The hold is the offset from the point where the machine works to the finger, so it is added
    // to each place the machine is to reach.
    const Vec2 hold = road.TakeMachine();
    const Vec2 centre = Spot(SalonRules().stencil->object()).pixel();
    Move(0.4f, centre + hold);
    Focus(false);
    Focus(true);
    // The picture is taken after the focus was lost, so any later difference comes from the finger
    // that is still down.
    const Pixels inked = SalonRules().paintEngine->pixels;
    const Vec2 left = machine.position();
    Move(0.5f, centre + hold + Vec2{-90, -90});
    Wait(0.5f);
    EXPECT_EQ(PixelsChanged(inked), 0);
    EXPECT_EQ(Distance(machine.position(), left), 0);
    Up();

    // The machine can be taken up again afterwards and still inks.
    road.Colour();
    EXPECT_GT(PixelsChanged(inked), 0);
}

TEST_F(TattooSalon, TheMachineCanBeTakenAgainWhereverItIsDroppedAndMostlyShows) {
    Begin(0, 1);
    road.Outline();
    road.TapInk(2);
    const Object& machine = SalonRules().tattooMachine->object();
    const Object& barrel = *Find("TattooMachine/Body/Pen/Barrel");
    // Each drag starts where the last drop left the machine, so a drop that put it out of reach
    // would stop all that follow. The list covers the four corners and three points on the edges.
    for (const Vec2 far : {Vec2{0, kScreenSize.y}, kScreenSize, Vec2{kScreenSize.x, 0}, Vec2{0}, Vec2{400, 0},
                           Vec2{kScreenSize.x, 700}, Vec2{0, 700}}) {
        SCOPED_TRACE(fmt::format("dropped towards ({}, {})", far.x, far.y));
        Drag(machine, far, 1);
        ASSERT_TRUE(Pointers().Reaches(Spot(machine).pixel(), machine));
        EXPECT_GE(ShareOfWidthOnScreen(barrel), 0.75f);
    }
}

TEST_F(TattooSalon, ToolsWaitTheirTurnAndFlyBackAndASecondEraseBeginsAgain) {
    Begin(0, 1);
    road.Outline();
    Press("ButtonErase");
    road.Soak();
    road.Laser();

    UntilTouchable("ButtonCloth/Tool");
    Wait(0.5f);
    // The cloth is brought before its turn, and the cream is let go away from the tattoo. Neither
    // may move the phase on, and the cream must be back at its place in the tray.
    Drag("ButtonCloth/Tool", "Stencil");
    Drag("ButtonCream/Tool", Spot(700, 300));
    Wait(2);
    EXPECT_EQ(SalonRules().Phase, Erased);
    EXPECT_EQ(Find("ButtonCream/Tool")->localPosition(), Vec2{0});
    road.Foam();

    // The first press of this button began the soak; now that the place is already erased, it
    // leads through the transition to a fresh choice of stencil.
    Press("ButtonErase");
    Until("TransitionScene_girl");
    Until("TattooSalon");
    EXPECT_EQ(SalonRules().Phase, ChoosingStencil);
}

TEST_F(TattooSalon, LeavingInTheMiddleOfAWipeJamsNoTool) {
    Begin(1, 1);
    road.TapStencil(1);
    road.Rub();
    road.Peel();
    road.Trace();
    Wait(1);
    Down("ButtonWipe/Tool");
    Move(0.2f, "Stencil");
    // The flag is shared by the tools and turns false once one of them is at work, so the player
    // leaves at the very moment when no tool can be dragged.
    Until("the wipe to begin", [] { return !Cotton_RemoveTattoo::bEnableDrag(); });
    Up();
    Tap("ButtonHome");
    Until("TattooHomeScene");
    // The flag must still be off here, or the visit below would not show that the salon turns it
    // on again.
    ASSERT_FALSE(Cotton_RemoveTattoo::bEnableDrag());

    Visit(1, 1);
    road.Outline();
}

TEST_F(TattooSalon, ThePaperComesOffOnlyFromItsCornerTowardsTheUpperLeft) {
    Begin(0, 1);
    road.TapStencil(1);
    road.Rub();
    const Vec2 corner = Spot("PeelPoint").pixel();
    // Three pulls that must fail: one in the right direction but begun 120 pixels away from the
    // corner, one from the corner to the upper right, and one in the right direction that is only
    // 25 pixels long each way.
    Drag(corner + Vec2{-120, 120}, corner + Vec2{-340, 360});
    Drag(corner, corner + Vec2{150, 200});
    Drag(corner, corner + Vec2{-25, 25}, 0.05f);
    Wait(2);
    EXPECT_EQ(SalonRules().Phase, Peeling);
    // The paper must lie flat again, not just be unpeeled.
    EXPECT_LT(SalonRules().animStencilPaper->normalizedTime(), 0.01f);
    // The same corner, pulled far enough to the upper left, does peel, so the failures above were
    // not due to a wrong starting point.
    Drag(corner, corner + Vec2{-200, 200});
    road.Await(Tracing);
}

// A child flicks the paper off, lifts early or holds still, and its finger may report a dozen moves a second.
TEST_F(TattooSalon, APullThatCarriesThePaperFarEnoughPeelsItHoweverQuickAndAShortTugLetsItFallBack) {
    enum class Then { Lifts, HoldsStill, GoesOn };
    constexpr std::array kThen{"lifts", "holds still", "goes on"};
    struct Pull {
        float seconds;
        Vec2 way;
        Then then;
        bool peels;
    };
    const Vec2 flick{-226, 226};  // 320 pixels up and to the left.
    const std::vector<Pull> pulls{
        {0.15f, flick, Then::Lifts, true},      {0.2f, flick, Then::Lifts, true},
        {0.3f, flick, Then::Lifts, true},       {0.5f, flick, Then::Lifts, true},
        {0.15f, flick, Then::HoldsStill, true}, {0.15f, flick, Then::GoesOn, true},
        {0.1f, {-25, 25}, Then::Lifts, false},
    };
    Begin(0, 1);
    for (const float rate : {0.f, 12.f}) {
        for (const Pull& pull : pulls) {
            Visit(0, 1);
            road.TapStencil(1);
            road.Rub();
            road.Await(RubbedOn);
            // Only the pull runs at this rate, which is set back to 0 before the next visit. At 12
            // moves a second a pull of 0.15 seconds has time for fewer than two moves, so the
            // paper has to make do with very few positions.
            movesPerSecond = rate;
            const Vec2 corner = Spot("PeelPoint").pixel();
            Down(corner);
            Move(pull.seconds, corner + pull.way);
            if (pull.then == Then::HoldsStill) Wait(2);
            // The finger wanders off to the right and down after the pull, which must not put the
            // paper back.
            if (pull.then == Then::GoesOn) Move(0.4f, corner + pull.way + Vec2{200, -60});
            Up();
            movesPerSecond = 0;
            Wait(3);
            EXPECT_EQ(SalonRules().Phase, pull.peels ? Tracing : Peeling)
                << Length(pull.way) << " px in " << pull.seconds << " s, then the finger "
                << kThen[static_cast<int>(pull.then)] << ", at " << rate << " moves a second";
            if (!pull.peels) {
                EXPECT_LT(SalonRules().animStencilPaper->normalizedTime(), 0.01f);
            }
        }
    }
}

// A child stops rubbing when the bar is full: the stroke that fills it must be the one that finishes.
TEST_F(TattooSalon, TheRubThatFillsTheBarRubsTheStencilOn) {
    constexpr float kFrame = 1 / 60.f;
    Begin(0, 1);
    road.TapStencil(1);
    road.Await(StencilShown);
    const Vec2 centre = Spot(SalonRules().stencil->object()).pixel();
    Down(centre);
    // The finger swings 60 pixels to either side of the middle, one move a frame, and stops in the
    // very frame that fills the bar. The limit of 600 frames, ten seconds, ends the loop if the
    // bar never fills; the phase check then fails.
    for (int frame = 0; frame < 600 && !SalonRules().progressBar->full(); ++frame)
        Move(kFrame, centre + Vec2{frame % 2 == 0 ? 60 : -60, 0});
    Up();
    Wait(0.5f);
    EXPECT_EQ(SalonRules().Phase, RubbedOn);
}

TEST_F(TattooSalon, AButtonShowsBadgesAndSelectsTheSameStencilAndUnlocksOutlastTheRun) {
    const std::string stencils = "TattooButtonsHolder", inks = "InkButtonsHolder";
    Begin(0, 1, 1);
    // Tile 1 shows cell 0 and is the only stencil without a badge in this mode.
    for (int number = 1; number <= kStencilCount; ++number) {
        EXPECT_EQ(TileOf(stencils, number).Child(ItemTile::kPicture).Get<Image>()->sprite.cell(), number - 1);
        EXPECT_EQ(Badged(stencils, number), number > 1);
    }
    const std::string containers = Prefs().GetString("Data2");
    road.TapStencil(6);
    WatchVideo();
    // The video only opens the stencil; Outline has to tap it again to choose it.
    EXPECT_EQ(SalonRules().Phase, ChoosingStencil);
    road.Outline(6);
    // After the outline the canvas must hold exactly the picture of the tapped tile, number 6 at
    // cell 5, with its lines weakened.
    EXPECT_EQ(SalonRules().paintEngine->pixels,
              WithWeakLines(Sprite("tattoo/salon/stencils", 5).ReadPixels()));

    road.TapInk(4);
    // A refused video leaves ink 4 locked, so its index 3 must be missing from the saved list
    // below.
    Answer("GetVideoCallback", "false");
    EXPECT_TRUE(Badged(inks, 4));
    road.TapInk(6);
    WatchVideo();
    EXPECT_EQ(Prefs().GetString("Data1"), "0;5");
    EXPECT_EQ(Prefs().GetString("TattooData2"), "0;1;5");
    EXPECT_EQ(Prefs().GetString("Data2"), containers);

    // A restart on the same store: the stencil and the ink that were opened have lost their
    // badges, while the refused ink keeps its own.
    Begin(0, 1, 1);
    EXPECT_FALSE(Badged(stencils, 6));
    road.Outline(6);
    Wait(0.1f);
    EXPECT_FALSE(Badged(inks, 6));
    EXPECT_TRUE(Badged(inks, 4));
}

TEST_F(TattooSalon, NoPhaseMindsAMonkey) {
    // The steps build on one another, so they are listed in the order of the job and replayed from
    // the first each time.
    const std::vector<std::function<void()>> steps{
        [&] { road.TapStencil(1); }, [&] { road.Rub(); },   [&] { road.Peel(); },
        [&] { road.Trace(); },       [&] { road.Wipe(); },  [&] { Press("ButtonErase"); },
        [&] { road.Soak(); },        [&] { road.Laser(); }, [&] { road.Foam(); }};
    // From no steps taken to all nine, each count in both unlock modes. The seed changes every
    // time, so no two runs repeat the same touches.
    for (int taken = 0; taken <= std::ssize(steps); ++taken) {
        for (const int video : {0, 1}) {
            ++seed;
            // Model and place change with the count: five steps are taken on model 1 at place 3.
            Begin(taken % 4, taken / 2 % 4 + 1, video);
            for (int step = 0; step < taken; ++step) steps[step]();
            Monkey(20);
        }
    }
}

TEST_F(TattooSalon, EveryStencilLiesOnBareSkinAndWithinReachOnEveryPlace) {
    // The brush reaches beyond the point that the machine's bounds hold in, so those bounds are
    // widened by 20 pixels, turned into world units.
    constexpr float kLeastBrushReach = 20 / kPixelsPerUnit;
    Begin(0, 1);
    std::vector<Pixels> stencils;
    for (const Sprite& sprite : Sheet("tattoo/salon/stencils", kStencilCount))
        stencils.push_back(sprite.ReadPixels());

    // One counter runs through all pairs: with four places, visit 6 is model 1 and place index 2,
    // which Visit receives as place 3.
    for (int visit = 0; visit < TattooGameData::kModelCount * TattooGameData::kPlaceCount; ++visit) {
        const int model = visit / TattooGameData::kPlaceCount, place = visit % TattooGameData::kPlaceCount;
        Visit(model, place + 1);
        TattooSalonGameplay& salon = SalonRules();
        const Image& skin = *salon.tattooLocationBG[SlotOf(TattooData().isMan(), place)];
        const Image& outfit = *salon.outfits[model][place]->Get<Image>();
        const Rect machine = salon.tattooMachine->bounds;
        const Rect reach{machine.min - kLeastBrushReach, machine.max + kLeastBrushReach};

        for (int index = 0; index < kStencilCount; ++index) {
            SCOPED_TRACE(fmt::format("model {}, place {}, stencil {}", model, place, index));
            // Lays the stencil out directly, without choosing it, so all of them can be measured
            // in one visit. The transform must be read after this call.
            salon.AdjustStencilRotationAndSize(index);
            const Affine toWorld = salon.stencil->object().toWorld();
            int unreached = 0, offSkin = 0;
            // Every second pixel in both directions is enough here and takes a quarter of the
            // work.
            for (int y = 0; y < kStencilSide; y += 2) {
                for (int x = 0; x < kStencilSide; x += 2) {
                    if (!IsSolid(stencils[index].At(x, y))) continue;
                    // Pixels count from the corner and the object from its middle, hence the half
                    // side taken off.
                    const Vec2 point = toWorld * (Vec2(x, y) - kStencilSide / 2.f);
                    unreached += !reach.Contains(point);
                    // A point beside the skin picture reads as clear and so counts as off the
                    // skin; clothes over the skin count too.
                    offSkin += !IsSolid(PixelUnder(skin, point)) || IsSolid(PixelUnder(outfit, point));
                }
            }
            EXPECT_EQ(unreached, 0);
            EXPECT_EQ(offSkin, 0);
            // Each tool has to be able to reach the middle of the tattoo, or its job could not be
            // done on this place.
            for (const Ref<Cotton_RemoveTattoo>& tool : Find<SalonGuide>()->tools)
                EXPECT_TRUE(tool->bounds.Contains(toWorld.origin));
        }
    }
}

TEST_F(TattooSalon, TheProgressBarLeavesTheWholeBodyInSightOnEveryPlace) {
    constexpr int kStep = 6;
    Begin(0, 1);
    for (int visit = 0; visit < TattooGameData::kModelCount * TattooGameData::kPlaceCount; ++visit) {
        const int model = visit / TattooGameData::kPlaceCount, place = visit % TattooGameData::kPlaceCount;
        SCOPED_TRACE(fmt::format("model {}, place {}", model, place));
        Visit(model, place + 1);
        TattooSalonGameplay& salon = SalonRules();
        const Image& skin = *salon.tattooLocationBG[SlotOf(TattooData().isMan(), place)];
        const Image& outfit = *salon.outfits[model][place]->Get<Image>();
        const Image& bar = *salon.progressBar->BarBottom;
        const Vec2 size = bar.object().size();
        int covered = 0;
        for (float y = -size.y / 2; y < size.y / 2; y += kStep) {
            for (float x = -size.x / 2; x < size.x / 2; x += kStep) {
                const Vec2 point = bar.object().toWorld() * Vec2{x, y};
                // The clear parts of the bar's picture hide nothing, so only its solid points are
                // held against the body and the outfit.
                if (!IsSolid(PixelUnder(bar, point))) continue;
                covered += IsSolid(PixelUnder(skin, point)) || IsSolid(PixelUnder(outfit, point));
            }
        }
        EXPECT_EQ(covered, 0);
    }
}

TEST_F(TattooSalon, APlayerWhoHesitatesIsShownTheNextMoveAndOnlyThen) {
    Begin(2, 2);
    const Object& hand = Find<SalonGuide>()->hand->object();
    // The hint is due between 1.5 and 2.5 seconds of idling, and it points at the first stencil.
    Wait(1.5f);
    EXPECT_FALSE(hand.active());
    Wait(1);
    ASSERT_TRUE(hand.active());
    EXPECT_EQ(hand.position(), Find("TattooButtonsHolder/ScrollRect/Content")->Child(0).position());

    road.TapStencil(1);
    // The hand must go with the tap itself, without a further wait.
    EXPECT_FALSE(hand.active());
}

TEST_F(TattooSalon, TheRingStaysOnTheTattooWhileTheWipeSweepsIt) {
    Begin(2, 2);
    road.TapStencil(1);
    road.Rub();
    road.Peel();
    road.Trace();
    UntilTouchable("ButtonWipe/Tool");
    Wait(0.3f);
    Down("ButtonWipe/Tool");
    Move(0.4f, "Stencil");
    // The flag turns false when the wipe sets in; before that, the ring would not yet belong to
    // it.
    Until("the wipe to begin", [] { return !TrayTool::bEnableDrag(); });
    Wait(0.5f);
    EXPECT_EQ(SalonRules().animTutorial->state(), "Circle");
    // The finger still holds the tool here, yet the ring must stay with the stencil and not follow
    // the sweep.
    EXPECT_EQ(SalonRules().animTutorial->object().position(), SalonRules().stencil->object().position());
    Up();
    road.Await(Sparkling);
    EXPECT_EQ(SalonRules().animTutorial->state(), "default");
}

TEST_F(TattooSalon, EveryStencilCanBeTracedColouredAllOverAndLaseredOff) {
    Begin(0, 1);
    for (int index = 0; index < kStencilCount; ++index) {
        // The first three go to the calf; after that both model and place change with the index: 7
        // means model 1 at place 4.
        SCOPED_TRACE(index);
        // The tallest stencils, which come first, go where the machine has least room.
        Visit(index / 4 % 4, index < 3 ? kCalf : index % 4 + 1);
        road.Outline(index + 1);

        const Pendravel& engine = *SalonRules().paintEngine;
        int locked = 0;
        for (int y = 0; y < kStencilSide; ++y) {
            for (int x = 0; x < kStencilSide; ++x)
                locked += engine.maskPixels.At(x, y).r > 0 && !engine.lockMaskPixels->IsOpen(x, y);
        }
        EXPECT_EQ(locked, 0);

        Press("ButtonErase");
        road.Soak();
        road.Laser();
    }
}

/// A monkey seldom gets far by itself, so it is handed the salon at the start of each of its jobs, and a
/// grown-up then takes it back to the hub.
TEST_F(TattooSalon, NoJobFaultsInAMonkeysHands) {
    // Each longer way begins with the shorter one, so every station starts from a fresh salon and
    // leads up to the job that comes next.
    const auto toTheInks = [&] {
        road.Outline();
        road.TapInk(2);
    };
    const auto toTheErase = [&] {
        toTheInks();
        road.Colour();
        Press("ButtonErase");
    };
    const std::vector<Station> jobs{
        {"the stencils", [] {}},
        {"the rub", [&] { road.TapStencil(1); }},
        {"the peel",
         [&] {
             road.TapStencil(1);
             road.Rub();
         }},
        {"the trace",
         [&] {
             road.TapStencil(1);
             road.Rub();
             road.Peel();
         }},
        {"the colours", toTheInks},
        {"the soak", toTheErase},
        {"the laser",
         [&] {
             toTheErase();
             road.Soak();
         }},
        {"the foam",
         [&] {
             toTheErase();
             road.Soak();
             road.Laser();
         }},
    };
    // Begin would set the flag to its default of 0, so the mode that is being played is passed
    // through. Each round starts on model 1 at place 2.
    HandEachStationToAMonkey(*this, jobs, [this] { Begin(1, 2, options.flags.video); });
}

}  // namespace
}  // namespace playhouse::tattoo
