/*
 * Checks what remains of earlier play: a finished place within one visit, and things opened by
 * videos after a restart. Road leads through the picker, the check-up and the choice of place, and
 * SalonRoad does the work at the salon in between.
 */
#include "tests/support/tattoo_road.h"
#include "tests/support/tattoo_salon_road.h"

namespace playhouse::tattoo {
namespace {

using testing::Contains;

class TattooReturnVisit : public Playthrough {
protected:
    Road road{*this};
    SalonRoad salon{*this};
};

TEST_F(TattooReturnVisit, AFinishedPlaceCanBeChosenAgainAndErased) {
    Boot();
    road.Enter();
    road.ChooseModel(0);
    road.CheckUp();
    road.Tattoo(1);
    road.Next("Select Place");
    Press("Place1");
    // Choosing the place again leaves its mark alone; it goes only after the erase below.
    EXPECT_TRUE(Find("Place1/DoneMark"));

    road.Next("TattooSalon");
    salon.Outline();
    salon.Erase();
    road.Next("Select Place");
    UntilTouchable("Place1");
    EXPECT_FALSE(Find("Place1/DoneMark"));
    road.Leave();
}

TEST_F(TattooReturnVisit, WhatVideosOpenSurvivesARestartAndLeavesTheSlushyContainersAlone) {
    // Taking the requests also empties the list, so each call sees just what was asked since the
    // last one.
    const auto watch = [&](int order) {
        EXPECT_THAT(TakeRequests(), Contains(fmt::format("show_Inter_Video_Ad {}", order)));
        Answer("GetVideoCallback", "true");
        Wait(0.1f);
    };
    const auto tattooWithLockedThings = [&](bool firstTime) {
        road.Enter();
        road.SlideTo(1);
        Press("Model1");
        if (firstTime) watch(23);
        Until("Hospital");
        road.CheckUp();
        Press("Place2");
        road.Next("TattooSalon");
        salon.TapStencil(3);
        if (firstTime) {
            watch(22);
            // The video only opens the stencil, so it must be tapped once more to be chosen.
            salon.TapStencil(3);
        }
        salon.Rub();
        salon.Peel();
        salon.Trace();
        salon.Wipe();
        salon.TapInk(6);
        if (firstTime) watch(22);
    };

    Boot();
    Wait(2);
    const std::string containers = Prefs().GetString("Data2");
    tattooWithLockedThings(true);
    // Saved numbers count from 0: stencil 3 is kept as 2, and ink 6 as 5 beside the two inks open
    // from the start.
    EXPECT_EQ(Prefs().GetString("Data1"), "0;2");
    EXPECT_EQ(Prefs().GetString("TattooData2"), "0;1;5");
    EXPECT_EQ(Prefs().GetString("Data2"), containers);

    Boot();
    TakeRequests();
    tattooWithLockedThings(false);
    // The same tour, now without any answers, must get through without asking for a single video.
    EXPECT_THAT(TakeRequests(), testing::Not(Contains(testing::StartsWith("show_Inter_Video_Ad"))));
}

}  // namespace
}  // namespace playhouse::tattoo
