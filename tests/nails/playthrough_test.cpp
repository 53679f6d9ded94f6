/*
 * Plays the nail salon by touch, from one bare nail to the final scene, and checks painted pixels,
 * the salon's state and the stored unlocks. Playthrough supplies boot, touches and time, and Road
 * adds the salon's own steps, so a test reads as a route: Boot, Enter, OpenNail, Choose or Paint,
 * CloseNail, Admire. Paint, rings and tattoos live in Salon() between scenes, while unlocks live
 * in Prefs() and outlast a restart. The last two tests replace the planned route with seeded
 * random touches and demand that no fault is reported.
 */
#include <set>

#include "framework/menu/pop_up_menu.h"
#include "games/nails/final_scene_manager.h"
#include "games/nails/finger_scene_manager.h"
#include "games/nails/hand_scene_manager.h"
#include "games/nails/tattoo_controll.h"
#include "tests/support/doors.h"
#include "tests/support/nails_road.h"
#include "tests/support/way_out.h"

namespace playhouse::nails {
namespace {

using testing::Contains;

constexpr Rgba kFirstPolish{0xF5, 0x38, 0x4F, 255};

// Adds up the differences of the three channels and leaves alpha out, so blending may shift a
// colour a little: 5 + 4 + 6 = 15 is near, 20 + 20 + 0 is not.
bool Near(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40;
}

struct NailSalonGame : Playthrough {
    Road road{*this};

    void OpenBareNail() {
        Boot();
        road.Enter(0);
        road.OpenNail(2);
    }
    void CloseList() { Press(OnPopUp("SelectionPopUp", "ButtonClose")); }
    Rgba PixelAt(Vec2 point) { return Screenshot().At(point.x, point.y); }
    // Refers to the live picture, which later strokes change. A test that compares before and
    // after has to copy it, as `const Pixels bare = Painted()` does.
    static const Pixels& Painted() { return Find<Pendravel>()->pixels; }
    static Ref<Object> Selected() { return Find<OrnamentBoard>()->selected(); }
};

TEST_F(NailSalonGame, AWholeHandReachesTheFinalScene) {
    road.shots = true;
    Boot();
    road.Enter(2);
    road.Shot("hand", 4.6f);
    road.Choose("Shapes", 1);
    road.OpenNail(2);
    // Two probes, given from the nail's centre: one on the nail, which must take the polish, and
    // one on the skin beside it, which must keep the colour it had before.
    const Vec2 onNail = kNail + Vec2{70, -110}, beside = kNail + Vec2{-146, -262};
    const Rgba skin = PixelAt(beside);
    road.DecorateNail();
    Tap({100, 500});
    EXPECT_TRUE(Near(PixelAt(onNail), kFirstPolish));
    EXPECT_EQ(PixelAt(beside), skin);

    road.CloseNail();
    road.CopyNail(2, {0, 1, 3, 4});
    road.Adorn();
    road.Admire();
    Wait(4);
    for (const char* nail : {"Nail2/Small", "Nail0/Small"}) {
        // Carries the probe over to the small nails on the hand: its offset from the centre, (70,
        // -110), goes through the small nail's own transform and then to the screen. Nail2 was
        // painted directly, Nail0 only by the copy.
        EXPECT_TRUE(Near(PixelAt(WorldToScreen(Find(nail)->toWorld() * (onNail - kNail))), kFirstPolish))
            << nail;
        EXPECT_EQ(Find(nail)->Child("Decorations").childCount(), 2);
    }
    EXPECT_EQ(Find("Hand/Tattoos")->childCount(), 1);
    EXPECT_TRUE(Find<Image>("Ring1/Worn")->enabled() && Find<Image>("Bracelet")->enabled());

    road.GoHome();
    // Salon() outlives the scenes, so going home has to let go of the paint.
    EXPECT_FALSE(Salon().nailTextures[2]);
    LeaveGame(*this);
}

TEST_F(NailSalonGame, UndoAndRedoWalkThroughPaintStampsAndDecorations) {
    OpenBareNail();
    const Pixels bare = Painted();
    road.Paint(700, 800);
    const Pixels stroked = Painted();
    road.Choose("Stickers", 1);
    const Pixels stamped = Painted();
    road.Choose("Decals", 0);
    const Ref<Object> bow = Selected();
    Drag(kNail, {790, kNail.y});
    EXPECT_NEAR(bow->localPosition().x, 140, 12);
    Tap("Ornament/Frame/Delete");
    EXPECT_EQ(Painted(), stamped);

    // Paint and decorations share one history. Five undos take back, newest first, the deletion,
    // the drag, the adding of the decal, the stamp and the stroke. A deleted decoration is only
    // switched off, which is why `bow` can still be used here.
    Press("ButtonUndo");
    EXPECT_TRUE(bow->active());
    Press("ButtonUndo");
    EXPECT_EQ(bow->localPosition(), Vec2{0});
    Press("ButtonUndo");
    EXPECT_TRUE(!bow->active() && Painted() == stamped);
    Press("ButtonUndo");
    EXPECT_TRUE(Painted() == stroked);
    Press("ButtonUndo");
    EXPECT_TRUE(Painted() == bare);
    // Two redos bring back the stroke and the stamp and stop short of the decal, so only the
    // pixels need comparing.
    Press("ButtonRedo");
    Press("ButtonRedo");
    EXPECT_TRUE(Painted() == stamped);

    road.Choose("Rhinestones", 0);
    road.Confirm("ButtonReset", "PopUpReset");
    EXPECT_TRUE(Painted() == bare && !Find("Ornament"));
}

TEST_F(NailSalonGame, AResizeKeepsItsLimitsAndOneFromTheVeryCentreChangesNoSize) {
    OpenBareNail();
    road.Choose("Decals", 0);
    const Ref<Object> bow = Selected();
    // The handle lies on a diagonal, so pulling it to the vertical turns the decal by 45 degrees.
    // At 300 from the centre the size stops at the upper limit of 130; at about 4, in the next
    // drag, it stops at the lower limit of 30.
    Drag("Frame/Resize", kNail + Vec2{0, -300});
    EXPECT_EQ(bow->size(), Vec2{130});
    EXPECT_NEAR(bow->rotation, -45, 0.1f);
    Drag("Frame/Resize", kNail + Vec2{3, -3});
    EXPECT_EQ(bow->size(), Vec2{30});

    // No finger can reach the handle on the centre, which is the body's.
    Down(kNail);
    // Editing is started by hand with the finger at distance zero. A size worked out from the
    // ratio of distances would divide by that zero, so the move to 20 must leave the size at 30.
    bow->Get<Ornament>()->StartEditing();
    Up();
    Down(kNail + Vec2{0, 20});
    bow->Get<Ornament>()->Edit();
    EXPECT_EQ(bow->size(), Vec2{30});
}

TEST_F(NailSalonGame, TheShapeWarningKeepsOrClearsThePaintedNails) {
    OpenBareNail();
    road.Paint(700, 800);
    road.CloseNail();
    road.shots = true;
    road.Choose("Shapes", 2);
    road.Shot("shape_warning", 0.3f);
    // Only the first answer counts: after No, the Yes that comes during the closing must neither
    // change the shape nor clear the paint.
    Press(OnPopUp("PopUpDialog", "ButtonNo"));
    Tap(OnPopUp("PopUpDialog", "ButtonYes"));  // Too late: the dialog is closing.
    EXPECT_TRUE(Salon().currentNailShape == 0 && Salon().nailTextures[2]);

    road.Choose("Shapes", 2);
    Press(OnPopUp("PopUpDialog", "ButtonYes"));
    // Paint belongs to the shape it was made on, so accepting the new shape drops the nail's
    // texture.
    EXPECT_TRUE(Salon().currentNailShape == 2 && !Salon().nailTextures[2]);
}

TEST_F(NailSalonGame, APopUpOpenedAgainWhileItIsClosingStaysOpen) {
    Boot();
    road.Enter(0);
    road.Open("Rings");
    CloseList();
    road.Open("Bracelets");  // As soon as the closing popup lets the finger through.
    Wait(1.2f);              // Past the end of the first close, however soon the second opening came.
    // If the first close still took effect, the list would be gone by now and this tap would
    // choose nothing.
    Tap("Content/Item1");
    EXPECT_TRUE(Salon().currentBracelet);
}

TEST_F(NailSalonGame, AListItemAnswersTheFirstTapThatCanReachIt) {
    constexpr float kPutAway = 1.2f;
    const auto firstTapCounts = [this](const std::string& tool) {
        SCOPED_TRACE(tool);
        Press("Button" + tool);
        const std::string item = "Content/Item0";
        // Waits only until the item can be touched, then taps once, so an item that is reachable
        // before it is ready to answer fails here.
        UntilTouchable(item);
        // Climbs from the item to the ancestor that holds the FigerMenu. Such an ancestor must
        // exist, since the loop has no other end.
        Ref<Object> list = Find(item);
        while (!list->Get<FigerMenu>()) list = list->parent();
        Tap(item);
        EXPECT_FALSE(list->Get<FigerMenu>()->IsOpen());
        // The list has to be fully away before the next tool's button is pressed.
        Wait(kPutAway);
    };
    Boot();
    road.Enter(0);
    for (const char* tool : {"Rings", "Bracelets", "Tattoos"}) firstTapCounts(tool);
    road.OpenNail(2);
    for (const char* tool : {"Polish", "Glitter", "Patterns", "Stickers"}) firstTapCounts(tool);
}

TEST_F(NailSalonGame, EveryShapeCanBePaintedAndTakesAWholeSticker) {
    // One character for each of the nine shapes, with 0 for open, so that no choice in the loop
    // asks for a video.
    Prestore([](Store& store) { store.SetString("nailshapes", "000000000"); });
    Boot();
    road.Enter(1);
    for (int shape = 0; shape < 9; ++shape) {
        road.Choose("Shapes", shape);
        // The sticker from the round before has left nail 0 painted, so a change of shape brings
        // up the warning. In round 0 there is no paint yet.
        if (shape > 0) Press(OnPopUp("PopUpDialog", "ButtonYes"));
        road.OpenNail(0);
        const Pixels bare = Painted();
        road.Choose("Stickers", 3);
        const LockMask& nail = *Find<Pendravel>()->lockMaskPixels;
        // `on` and `off` count the changed pixels inside and outside the nail's mask; `lowest` and
        // `highest` are the first and last rows with a change.
        int on = 0, off = 0, lowest = bare.height(), highest = 0;
        for (int at = 0; at < std::ssize(bare.all()); ++at) {
            if (Painted().all()[at] == bare.all()[at]) continue;
            ++(nail.open[at] ? on : off);
            lowest = std::min(lowest, at / bare.width());
            // Pixels are visited row by row, so the latest change is also in the highest row and
            // needs no comparison.
            highest = at / bare.width();
        }
        // Gives the middle of the sticker relative to the middle of the picture: in a picture 400
        // high, rows 200 to 300 give (500 - 400) / 2 = 50. The expected offsets repeat every three
        // shapes.
        EXPECT_NEAR((lowest + highest - bare.height()) / 2, (std::array{50, 125, -10}[shape % 3]), 10)
            << shape;
        EXPECT_TRUE(nail.IsOpen(50, 50) && on > 3000 && off == 0)
            << shape << ": " << on << " on, " << off << " off";
        road.CloseNail();
    }
}

TEST_F(NailSalonGame, TattoosStayOnTheHandAndComeBackAfterEveryWayOut) {
    Boot();
    road.Enter(3);
    road.Adorn();
    // The finger goes to the screen's left edge, but the tattoo has to stop while still on the
    // hand. The place where it stopped is what must come back after the nail scene and after the
    // final scene.
    Drag(*Selected(), {0, 540});
    const Vec2 edge = Selected()->localPosition();
    EXPECT_THAT(edge.x, testing::AllOf(testing::Lt(-40), testing::Gt(-150)));
    road.OpenNail(0);
    road.CloseNail();
    EXPECT_LT(Distance(Find("Tattoos/Ornament")->localPosition(), edge), 0.01f);
    road.Admire();
    Press("ButtonBack");
    road.Arrive("GameplayHand");
    EXPECT_LT(Distance(Find("Tattoos/Ornament")->localPosition(), edge), 0.01f);

    // Choosing the bracelet that is already worn takes it off.
    road.Choose("Bracelets", 1);
    EXPECT_FALSE(Salon().currentBracelet);
    // This way out also leads to the home scene, yet rings and tattoos are kept and the hand
    // selection opens.
    Press("ButtonHands");
    road.Arrive(kNailsDoor.home);
    EXPECT_TRUE(Salon().savedRings[3] && Salon().handTattooData.size() == 1 && Find("HandSelectionPopUp"));
}

TEST_F(NailSalonGame, AWornRingIsTakenOffOrSwappedOnlyWhileRingsArePlaced) {
    // Ways out of the placing: the chosen ring, 2, is worn on finger 3 and another on finger 1.
    const std::pair<const char*, std::function<void()>> kEnds[] = {
        {"a tap beside the hand",
         [this] {
             Tap({60, 300});
         }},
        {"another tool", [this] { road.Choose("Bracelets", 1); }},
    };
    for (const auto& [end, endPlacing] : kEnds) {
        Boot();
        road.Enter(0);
        road.Choose("Rings", 1);
        Press("Ring1/Preview");
        road.Choose("Rings", 2);
        Press("Ring3/Preview");
        endPlacing();
        // A copy, taken after placing has ended, so that the taps below can be shown to change no
        // finger.
        const std::array worn = Salon().savedRings;
        for (const char* ring : {"Ring1/Worn", "Ring3/Worn"}) {
            Tap(ring);
            Wait(0.3f);
            EXPECT_TRUE(Salon().savedRings == worn) << end << ", " << ring;
            EXPECT_TRUE(Find<Image>(ring)->enabled()) << end << ", " << ring;
        }
        for (int finger = 0; finger < kFingers; ++finger)
            EXPECT_FALSE(Find<Image>(fmt::format("Ring{}/Preview", finger))->enabled()) << end << finger;
    }
    // Goes on in the game left by the loop's last pass. Choosing ring 2 starts placing again:
    // finger 1 wears ring 1 and gets ring 2 instead, while finger 3 already wears ring 2 and loses
    // it.
    road.Choose("Rings", 2);
    Tap("Ring1/Worn");
    Wait(0.3f);
    EXPECT_EQ(Salon().savedRings[1], Salon().savedRings[3]) << "swapped while placing";
    Tap("Ring3/Worn");
    Wait(0.3f);
    EXPECT_FALSE(Salon().savedRings[3]) << "taken off while placing";
}

TEST_F(NailSalonGame, TheBraceletsMarkMovesAsSoonAsOneIsChosen) {
    Boot();
    road.Enter(0);
    road.Open("Bracelets");
    // The pictures are collected while the list is open, so their marks can still be read after it
    // has closed.
    std::vector<Ref<Image>> pictures;
    for (int item = 0; item < 3; ++item)
        pictures.push_back(Find<Image>(fmt::format("Content/Item{}/Picture", item)));
    const auto marked = [&](int item) { return pictures[item]->sprite == Find<HandSceneManager>()->xSprite; };
    Tap("Content/Item1");
    EXPECT_TRUE(marked(1));
    road.Choose("Bracelets", 2);
    EXPECT_TRUE(marked(2) && !marked(1));
    road.Choose("Bracelets", 2);
    EXPECT_FALSE(marked(2) || Salon().currentBracelet);
}

TEST_F(NailSalonGame, VideosUnlockAndApplyAShapeAPolishAndAnItemForGood) {
    // This stored value is too short and holds a character that is neither 0 nor 1. The unlock has
    // to write a full string of twelve, with the usual locks filled in.
    Prestore([](Store& store) { store.SetString("decals", "0x"); });
    const auto unlock = [this](const std::string& tool, int item) {
        road.Choose(tool, item);
        EXPECT_THAT(TakeRequests(), Contains("show_Inter_Video_Ad 14"));
        Answer("GetVideoCallback", "true");
    };
    Boot();
    road.Enter(0);
    unlock("Shapes", 7);
    EXPECT_EQ(Salon().currentNailShape, 7);
    road.OpenNail(1);
    unlock("Polish", 5);
    unlock("Decals", 11);
    EXPECT_TRUE(Selected());
    // 0 is open and 1 is locked, counted from position 0: the video has opened position 5 here and
    // position 11 below.
    EXPECT_EQ(Prefs().GetString("nailpolish"), "0111101111111111");
    EXPECT_EQ(Prefs().GetString("decals"), "000011111110");

    Boot();
    road.Enter(0);
    road.Choose("Shapes", 7);
    road.OpenNail(1);
    road.Choose("Polish", 5);
    road.Choose("Decals", 11);
    // After a restart the three items are open from the store alone, so choosing them asks for no
    // video.
    EXPECT_THAT(TakeRequests(), testing::Not(Contains("show_Inter_Video_Ad 14")));
    EXPECT_TRUE(Selected() && Salon().currentNailShape == 7);
}

TEST_F(NailSalonGame, AVideoThatIsNotWatchedUnlocksNothing) {
    OpenBareNail();
    road.Choose("Decals", 11);
    Answer("GetVideoCallback", "false");
    Wait(0.5f);
    // A refused video writes nothing, so the stored string stays empty rather than holding the
    // usual locks.
    EXPECT_TRUE(!Selected() && Find("Item11/Lock") && Prefs().GetString("decals").empty());
}

TEST_F(NailSalonGame, AVideoUnlocksTheListThatAskedThoughAnotherIsShowingWhenItEnds) {
    OpenBareNail();
    road.Choose("Decals", 11);
    EXPECT_THAT(TakeRequests(), Contains("show_Inter_Video_Ad 14"));
    CloseList();
    road.Open("Rhinestones");
    // The answer arrives while another list with an Item11 of its own is showing. It must open the
    // decal that was asked for, without placing it and without touching the visible list.
    Answer("GetVideoCallback", "true");
    Wait(0.5f);
    EXPECT_TRUE(!Selected() && Find("Item11/Lock"));
    EXPECT_EQ(Prefs().GetString("rhinestones"), "");
    EXPECT_EQ(Prefs().GetString("decals"), "000011111110");

    CloseList();
    road.Choose("Decals", 11);
    EXPECT_TRUE(Selected());
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
}

TEST_F(NailSalonGame, WithoutVideosOnlyTheGroupsAreLocked) {
    options.flags.video = 0;
    Boot();
    road.Enter(0);
    road.Choose("Shapes", 8);
    road.OpenNail(0);
    road.Choose("Polish", 11);
    Tap(kNail);
    // Shape 8 and polish 11 can be used at once when videos are off. Decal 4 is in a locked group
    // and places nothing, and since nothing was unlocked, nothing is stored.
    EXPECT_TRUE(Salon().currentNailShape == 8 && Near(Painted().At(150, 270), {0x3F, 0x6F, 0xF0, 255}));
    road.Choose("Decals", 4);
    EXPECT_FALSE(Selected());
    EXPECT_EQ(Prefs().GetString("nailpolish"), "");
}

TEST_F(NailSalonGame, TakingUpAndLettingGoOfADecorationLeavesNoPaintButAStrokeDoes) {
    OpenBareNail();
    const Pixels bare = Painted();
    const Vec2 beside = kNail - Vec2{0, 200};
    road.Choose("Decals", 0);
    // A tap beside the decal only lets go of it, and a tap on it takes it up again; neither may
    // leave polish on the nail.
    Tap(beside);
    EXPECT_FALSE(Selected());
    Tap(kNail);
    EXPECT_TRUE(Selected());
    Tap("Frame/Done");
    EXPECT_TRUE(!Selected() && Painted() == bare);

    road.CloseNail();
    road.OpenNail(2);
    EXPECT_TRUE(Selected());
    // Reopening the nail has selected its decal again. A stroke, unlike a tap, both lets go of the
    // decal and paints.
    Drag(beside, beside + Vec2{80, 0});
    EXPECT_TRUE(!Selected() && Painted() != bare);
}

TEST_F(NailSalonGame, CopiedNailsPartWhenOneIsPaintedAgain) {
    OpenBareNail();
    road.Paint(700, 800);
    road.CloseNail();
    road.CopyNail(2, {0, 1});
    // Copied by value, as a standard for nail 1: painting nail 0 again must not show through on
    // its fellow copy, and neither may the new decal.
    const Pixels copied = Salon().nailTextures[2]->pixels();
    road.OpenNail(0);
    road.Paint(850, 900);
    road.Choose("Decals", 0);
    road.CloseNail();
    EXPECT_TRUE(Salon().nailTextures[1]->pixels() == copied && Salon().nailTextures[0]->pixels() != copied);
    EXPECT_TRUE(Salon().nailDecoDataPerFinger[1].empty());

    // Nail 4 is bare, so copying it clears nail 0 instead of leaving the old paint there.
    road.CopyNail(4, {0});
    EXPECT_TRUE(!Salon().nailTextures[0] && Salon().nailDecoDataPerFinger[0].empty());
    road.Confirm("ButtonReset", "PopUpReset");
    EXPECT_FALSE(Salon().nailTextures[2]);
}

TEST_F(NailSalonGame, TheArrowsComeFiveSecondsAfterTheLastPress) {
    Boot();
    road.Enter(0);
    Wait(3);
    // The tap starts the five seconds again. 4.3 s after it the arrows are still hidden, though
    // 7.3 s have passed since entering; at 5.3 s they show.
    Tap({60, 400});
    Wait(4.3f);
    EXPECT_EQ(Find<Animator>("TapHereArrows")->state(), "Hidden");
    Wait(1);
    EXPECT_EQ(Find<Animator>("TapHereArrows")->state(), "TapHere");
}

TEST_F(NailSalonGame, TheFinalSceneGoesRoundItsBackgroundsWithOneSparkleAtATime) {
    Boot();
    road.Enter(1);
    road.Admire();
    const FinalSceneManager& scene = *Find<FinalSceneManager>();
    std::set<TextureRef> backgrounds;
    // Six presses must show six different backgrounds, with no repeat before the round is
    // complete. Each press also has to switch off the sparkle before it, so exactly one is active.
    for (int round = 0; round < 6; ++round) {
        Press("ButtonBackground");
        Press("ButtonSparkles");
        Wait(1);
        Shot(fmt::format("nails/final_{}", round));
        backgrounds.insert(scene.bgImageHolder->sprite.texture());
        EXPECT_EQ(std::ranges::count_if(scene.sparkles, [](const auto& effect) { return effect->active(); }),
                  1);
    }
    EXPECT_EQ(backgrounds.size(), 6u);
}

TEST_F(NailSalonGame, NoSceneFaultsInAMonkeysHands) {
    // The order is that of the route, so `>= kHand` also covers the final scene, which is reached
    // by way of the hand.
    enum Scene { kFinger, kHand, kFinal, kScenes };
    for (int round = 0; round < 4 * kScenes; ++round) {
        seed = round + 1;
        // Videos are off in rounds 0 to 2 and 6 to 8 and on in the others, so each scene is played
        // twice either way, with a different seed each time.
        options.flags.video = round / kScenes % 2;
        OpenBareNail();
        road.DecorateNail();
        if (round % kScenes >= kHand) {
            road.CloseNail();
            road.Adorn();
        }
        if (round % kScenes == kFinal) road.Admire();
        // The monkey plays one second at a time, and the round ends early once it has found its
        // way home.
        for (int second = 0; second < 60 && Scenes().active() != kNailsDoor.home; ++second) Monkey(1);
        EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << "round " << round;
    }
}

/// A monkey seldom opens a list and stays in it, so it is handed the salon with each list open, in copying
/// and in the final scene, and a grown-up then takes it back to the hub.
TEST_F(NailSalonGame, NoToolFaultsInAMonkeysHands) {
    const auto onTheHand = [this](const char* tool) { return [this, tool] { road.Open(tool); }; };
    const auto onTheNail = [this](const char* tool) {
        // `tool` is captured by value because the step runs later, long after the call that made
        // it has returned.
        return [this, tool] {
            road.OpenNail(2);
            road.Open(tool);
        };
    };
    const std::vector<Station> stations{
        {"the shapes", onTheHand("Shapes")},
        {"the rings", onTheHand("Rings")},
        {"the bracelets", onTheHand("Bracelets")},
        {"the tattoos", onTheHand("Tattoos")},
        {"the polish", onTheNail("Polish")},
        {"the glitter", onTheNail("Glitter")},
        {"the patterns", onTheNail("Patterns")},
        {"the stickers", onTheNail("Stickers")},
        {"the rhinestones", onTheNail("Rhinestones")},
        {"the decals", onTheNail("Decals")},
        {"the copying", [this] { Press("ButtonCopy"); }},
        {"the final scene", [this] { road.Admire(); }},
    };
    // The last argument starts the game afresh on the hand, which is where the steps above expect
    // to begin.
    HandEachStationToAMonkey(*this, stations, [this] {
        Boot();
        road.Enter(1);
    });
}

}  // namespace
}  // namespace playhouse::nails
