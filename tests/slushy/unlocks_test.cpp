/*
 * Opens one locked item in each of five lists, by video or by gems, and checks that it is still
 * open after a restart. TapOneOfEach makes the taps and leaves each payment to its caller, and
 * ExpectOneOfEachAfterARestart reads the result. The other tests cover late answers, missing lists
 * and damaged levels.
 */
#include "shell/state/wallet.h"
#include "tests/slushy/slushy_test.h"

namespace playhouse::slushy {
namespace {

using testing::Contains;
using testing::StartsWith;

class SlushyUnlocks : public Slushy {
protected:
    /// Taps the third item of each of the five lists, and calls `pay` with the video that it stands for.
    void TapOneOfEach(const std::function<void(int video)>& pay) {
        Press("ButtonPattern");
        Press(TileOn("PopUpPatterns", 3));
        pay(4);
        Press(OnPopUp("PopUpPatterns", "ButtonClose"));
        Press("ButtonSticker");
        Press(TileOn("PopUpStickers", 3));
        pay(5);
        Press(OnPopUp("PopUpStickers", "ButtonClose"));

        GoToFlavors();
        road.SlideTo(3);
        // On a locked container the handle asks for payment instead of pouring. Once opened it is
        // still empty, so the pour below uses container 2.
        Tap(kHandle);
        pay(8);
        road.SlideTo(2);
        road.Pour(9.5f);

        Press(ToppingTile(3));
        pay(7);
        Press("ButtonCandy");
        Wait(1.5f);
        Press(ToppingTile(3));
        pay(6);
    }

    void ExpectOneOfEachAfterARestart() {
        Return();
        for (const char* key : {"Data3", "Data4", "Data5", "Data6"}) {
            EXPECT_THAT(Prefs().GetString(key), StartsWith("1,1,1,0,")) << key;
        }
        EXPECT_EQ(Level(3), GameData::kEmptyLevel);
        road.ChoosePattern(3);
        EXPECT_EQ(Find<Image>("Cup/CupMask/Pattern")->sprite.cell(), 2);
    }

    void WatchVideo() {
        Answer("GetVideoCallback", "true");
        Wait(0.1f);
    }
};

TEST_F(SlushyUnlocks, ByVideoSurviveARestart) {
    options.flags.video = 1;
    Begin(70);
    TapOneOfEach([&](int video) {
        EXPECT_THAT(TakeRequests(), Contains(fmt::format("show_Inter_Video_Ad {}", video)));
        WatchVideo();
    });
    EXPECT_EQ(Gems.Get(), 70);
    ExpectOneOfEachAfterARestart();
}

TEST_F(SlushyUnlocks, ByGemsSurviveARestart) {
    options.flags.video = 0;
    Begin(299);
    TapOneOfEach([](int) {});
    Press(ToppingTile(4));
    EXPECT_THAT(TakeRequests(), Contains("showToast 金币不足!"));
    // Five unlocks cost 299 - 49 = 250 gems, and the sixth, tried with 49 left, was refused
    // without a charge.
    EXPECT_EQ(Gems.Get(), 49);
    ExpectOneOfEachAfterARestart();
}

TEST_F(SlushyUnlocks, AVideoOpensOnlyWhatIsWaitingForIt) {
    options.flags.video = 1;
    Begin();
    Press("ButtonPattern");
    Press(TileOn("PopUpPatterns", 3));
    Press(OnPopUp("PopUpPatterns", "ButtonClose"));
    road.Leave();
    road.Enter();
    WatchVideo();
    EXPECT_THAT(Prefs().GetString("Data6"), StartsWith("1,1,0,"));

    GoToFlavors();
    road.SlideTo(3);
    Tap(kHandle);
    road.SlideTo(2);
    // Sliding away does not cancel the request, unlike leaving the game above, so container 3 goes
    // from locked, -1, to open and empty, 0.
    WatchVideo();
    EXPECT_THAT(Prefs().GetString("Data2"), StartsWith("99;99;0;-1;"));
}

TEST_F(SlushyUnlocks, TheFirstRunWritesOnlyTheListsThatAreMissing) {
    Prestore([](Store& store) { store.SetString("Data5", "1,1,0,1,"); });
    Boot();
    Wait(1.5f);
    EXPECT_EQ(Prefs().GetString("Data2"), "0;0;-1;-1;-1;-1;-1;-1;-1;-1;");
    EXPECT_EQ(Prefs().GetString("Data6"), "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(Prefs().GetString("Data5"), "1,1,0,1,");
    // Counted from zero, 3 is the fourth entry of the stored list.
    EXPECT_TRUE(SlushyData().unlockedStickers.IsUnlocked(3));
}

TEST_F(SlushyUnlocks, DamagedLevelsAreReadAsFarAsTheyMakeSense) {
    Begin(0, "x;;5000;-7;99999999999;1;2;3;4;5;6;7;8;");
    // Thirteen entries give ten levels: one of the first two is passed over, the number too big
    // for an int reads as -1, and 7 and 8 lie beyond the end.
    EXPECT_THAT(SlushyData().FlavorsContainersList.values(),
                testing::ElementsAre(0, 5000, -7, -1, 1, 2, 3, 4, 5, 6));
    GoToToppings();
}

}  // namespace
}  // namespace playhouse::slushy
