/*
 * Plays the check-up through touches, as a player would, and judges it by instrument phases, by
 * objects on the screen and by the requests the app sends out. Begin boots the app and walks the
 * Road as far as the chosen model, and Tool then gives access to the instrument behind an exam's
 * handle. The tests cover finished exams, missed drops, hurried or covered taps, and leaving
 * halfway; the last one passes prepared starting points to HandEachStationToAMonkey.
 */
#include "games/tattoo/instrument.h"
#include "tests/support/doors.h"
#include "tests/support/tattoo_road.h"
#include "tests/support/way_out.h"

namespace playhouse::tattoo {
namespace {

using Phase = Instrument::Phase;

class TattooHospital : public Playthrough {
protected:
    // The flag goes into the options before Boot, so that the app starts in that unlock mode.
    void Begin(int model, int video = 0) {
        options.flags.video = video;
        Boot();
        road.Enter();
        road.ChooseModel(model);
    }
    static Instrument& Tool(Exam exam) { return *Find<Instrument>(HandleOf(exam)); }

    Road road{*this};
};

TEST_F(TattooHospital, NextComesWithTheThirdTickInAnyOrder) {
    Begin(3);
    // Heart is left out on purpose, so Next must stay hidden after four exams. Cotton stands
    // before Injection because the injection is refused until the pad has been used.
    for (const Exam exam : {Exam::Cotton, Exam::Temperature, Exam::Injection, Exam::BloodPressure})
        road.Examine(exam);
    EXPECT_FALSE(Find("ButtonNext"));
    EXPECT_THAT(Tool(Exam::Temperature).dragItem->Child("Tip/Reading").Get<Text>()->text,
                testing::MatchesRegex("36\\.[5-8]"));

    // Requests made so far are taken away first, so the exact match below proves that this one
    // exam brought one ad and nothing else.
    TakeRequests();
    road.Examine(Exam::Heart);
    EXPECT_TRUE(Find("ButtonNext"));
    EXPECT_THAT(TakeRequests(), testing::ElementsAre("show_Inter_Ad"));
}

TEST_F(TattooHospital, AnInstrumentThatMissesOrLosesTheFingerGoesBack) {
    Begin(0);
    const Vec2 home = Spot(HandleOf(Exam::Heart)).pixel();
    Drag(home, {20, 1300});
    EXPECT_NEAR(Distance(Tool(Exam::Heart).object().position(), {-2.5f, 1.6f}), 0, 0.2f);
    // Just after the drop it still lies out near (-2.5, 1.6); the wait gives it time to fly home.
    Wait(1.5f);
    EXPECT_NEAR(Distance(Spot(HandleOf(Exam::Heart)).pixel(), home), 0, 1);

    Down(home);
    Move(0.3f, {100, 600});
    // Focus goes while the finger is still down, so the later Up must not count as a drop on the
    // model.
    Focus(false);
    Focus(true);
    Up();
    Wait(1.5f);
    EXPECT_EQ(Tool(Exam::Heart).phase(), Phase::OnButton);

    road.Examine(Exam::Heart);
    // Dragging an instrument whose exam is done must not start it again: the phase stays Finished.
    Drag(home, {100, 600});
    EXPECT_EQ(Tool(Exam::Heart).phase(), Phase::Finished);
}

TEST_F(TattooHospital, HastyTapsDoNotPumpTheCuff) {
    Begin(0);
    road.Bring(Exam::BloodPressure);
    Up();
    Wait(1.2f);
    // The cuff needs three pumps. These five quick taps may count as one only: with the two spaced
    // taps that follow, the count goes 1, 2, 3, so the cuff is still at work after the second and
    // done after the third.
    for (int tap = 0; tap < 5; ++tap) Tap({400, 700});
    Wait(3);
    Tap({400, 700});
    Wait(3);
    EXPECT_EQ(Tool(Exam::BloodPressure).phase(), Phase::AtWork);
    Tap({400, 700});
    Wait(2);
    EXPECT_EQ(Tool(Exam::BloodPressure).phase(), Phase::Finished);
}

TEST_F(TattooHospital, TapsOnAPopUpDoNotPumpTheCuffBeneath) {
    Begin(0);
    road.Bring(Exam::BloodPressure);
    Up();
    const Instrument& cuff = Tool(Exam::BloodPressure);
    const Object& bulb = *cuff.FingerPressPosition;
    // The press must begin before the cuff asks for pumps, or the test would not cover the change
    // that happens under the finger.
    ASSERT_NE(cuff.tutorialAnim->state(), "HandPointer");

    // A slow press on More games, during which the cuff begins to wait for its pumps; the popup opens over
    // it.
    Down("ButtonMoreGames");
    Until("the cuff to wait", [&] { return cuff.tutorialAnim->state() == "HandPointer"; });
    Up();
    const std::string yes = OnPopUp("PopUpMoreGames", "ButtonYes");
    UntilTouchable(yes);
    // Three taps would be enough to finish the cuff if they reached the bulb through the popup.
    for (int tap = 0; tap < 3; ++tap) Tap(bulb);
    Tap(yes);
    Wait(1.5f);

    // Two spaced pumps leave the cuff at work, which shows that none of the taps on the popup was
    // counted; the third finishes it.
    for (int pump = 0; pump < 2; ++pump) {
        Tap(bulb);
        Wait(1.1f);
    }
    Wait(3);
    EXPECT_EQ(cuff.phase(), Phase::AtWork);
    Tap(bulb);
    Wait(3);
    EXPECT_EQ(cuff.phase(), Phase::Finished);
}

TEST_F(TattooHospital, TheInjectionWaitsForThePadWhichMustBeRubbed) {
    Begin(1);
    Drag(HandleOf(Exam::Injection), Tool(Exam::Injection).target());
    EXPECT_EQ(Tool(Exam::Injection).phase(), Phase::OnButton);
    EXPECT_EQ(Find("TutorialAnim/Hand")->position(), Find("ButtonCotton")->position());
    Shot("tattoo/pad_first");

    road.Bring(Exam::Cotton);
    // The pad is held still for five seconds, which must hardly move the bar: rubbing fills it,
    // not time.
    Wait(5);
    EXPECT_LT(Find<ProgressBar>()->value(), 0.2f);
    Up();
    Wait(1.5f);
    road.Examine(Exam::Cotton);
    road.Examine(Exam::Injection);
}

TEST_F(TattooHospital, LeavingInTheMiddleOfAnExamDoesNotSpoilTheNextVisit) {
    Begin(0);
    road.Bring(Exam::BloodPressure);
    Up();
    road.Leave();
    road.Enter();
    road.ChooseModel(0);
    road.Examine(Exam::Heart);
}

TEST_F(TattooHospital, TimeRunsAgainHoweverMoreGamesIsClosed) {
    Begin(0);
    const std::string yes = OnPopUp("PopUpMoreGames", "ButtonYes");
    // The back key comes twice in a row, so a popup closed that way must also open and stop time
    // again.
    for (const bool byBackKey : {false, true, true}) {
        Press("ButtonMoreGames");
        UntilTouchable(yes);
        EXPECT_EQ(Time().scale, 0);
        byBackKey ? Back() : Tap(yes);
        Wait(0.5f);
        EXPECT_EQ(Time().scale, 1);
        Wait(2);
    }
}

/// A monkey seldom finishes an exam by itself, so it is handed the check-up at the start of each, with the
/// exams before it done and the instrument at the model, and a grown-up then takes it back to the hub.
TEST_F(TattooHospital, NoExamFaultsInAMonkeysHands) {
    // The order matters: each station first does the exams listed before its own, so the pad comes
    // before the injection.
    const std::vector<Exam> exams{Exam::BloodPressure, Exam::Heart, Exam::Temperature, Exam::Cotton,
                                  Exam::Injection};
    std::vector<Station> stations;
    for (std::size_t next = 0; next < exams.size(); ++next) {
        // The index is captured by value because the way is followed after this loop has ended.
        stations.emplace_back(HandleOf(exams[next]), [this, exams, next] {
            // Begin writes the flag anew, with 0 as its default, so the mode already set in the
            // options is read here and handed back.
            const int video = options.flags.video;
            // Only the first model is open without a gift card.
            Begin(video == 0 ? static_cast<int>(next % 2) : 0, video);
            // For index 3, the first three exams are done and the pad is brought and let go, on
            // model 1 in mode 0.
            for (std::size_t done = 0; done < next; ++done) road.Examine(exams[done]);
            road.Bring(exams[next]);
            Up();
        });
    }
    // Nothing is left for the common start to do, since each way calls Begin itself to choose its
    // own model.
    HandEachStationToAMonkey(*this, stations, [] {});
}

}  // namespace
}  // namespace playhouse::tattoo
