/*
 * Builds the daily reward and rating popups and wires their buttons to the DailyRewards and Rate
 * controllers. The reward popup has its own animator, driven by the bool "IsOpen", and its day
 * cards each wait for a trigger before lighting up. The rating popup is an ordinary PopUp whose
 * stars pass their number to the controller.
 */
#include "content/common/greetings.h"

#include "content/common/buttons.h"
#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/common/palette.h"
#include "content/common/popups.h"
#include "framework/game/daily_rewards.h"
#include "framework/game/rate.h"

namespace playhouse {
namespace {

constexpr int kRatingStars = 5;

/// Lights up when its day has been reached, a moment after the day before.
void DayCard(Node content, int index) {
    const Node card = content.Picture(fmt::format("Day{}", index + 1), {"common/popup/day_cards", 0})
                          .At(GridCell(index, {3, 2, {190, 220}}) + Vec2{0, 15});
    // The lit face lies over the plain one and starts out transparent; "Reached" fades it in.
    card.Picture("Image", {"common/popup/day_cards", 1}).Tint(kClearWhite);
    card.Picture("Pile", {"common/popup/star_piles", index}).At(0, 26);
    card.Label("NumberText", "", 42, kPlum).At(0, -66);

    // Waits for the popup to finish popping in, then staggers the cards: the third, index 2,
    // lights 0.24 seconds after the first.
    const float turn = kPopInSeconds + 0.12f * index;
    card.Animate()
        .State("Waiting")
        .State("Reached", Clip(turn).With(Squash(), turn).On("Image").With(FadeIn(0.15f), turn))
        .Then("Shining")
        .State("Shining", Sway(6).On("Pile").With(Pulse()))
        .When(Triggered("EnableImage"), "Reached");
}

}  // namespace

void DailyRewardPopUp(Node popUps) {
    // It stays active, so that it hears of the app's end; anchored so that its place when shown is on screen.
    const Node popup = PopUpFrame(popUps, "DailyReward", {700, 900})
                           .Anchor(0.5f, 0.5f - DailyRewards::kShownAt.y / kScreenSize.y);
    DailyRewards& reward = popup.Add<DailyRewards>();
    // "Away" rests at the anchor, which lies kShownAt.y below the screen's center, so moving up by
    // kShownAt.y centers the popup. Closing may start only from "Open"; otherwise "IsOpen", false
    // at the start, would play the closing motion on a popup that was not shown.
    popup.Animate()
        .State("Away", Clip().Move({{0, {0, 0}}}))
        .State("Open", PopUpOpening().Call(0, Sounding("common/sparkle")))
        .State("Close", PopUpClosing())
        .Then("Away")
        .When(BoolIs("IsOpen", true), "Open")
        .Add({.from = "Open", .to = "Close", .when = BoolIs("IsOpen", false)});

    const Node content = ContentOf(popup);
    content.Picture("Crest", "common/popup/crest").At(0, 445);
    const Node counter = content.Picture("Stars", "common/star_counter").At(0, 310);
    reward.moneyText = counter.Label("Text", "0", 52, kPlum).At(36, 0);
    for (int index = 0; index < DailyRewards::kDays; ++index) DayCard(content, index);

    const Node collect = content.Panel("ButtonCollect", "common/pill_lime", {300, 140}, {72, 0}).At(0, -300);
    collect.Picture("Star", {"common/popup/stars", 1}).At(0, 8).Scale(0.75f);
    const Node stars = content.Particles("Burst", StarBurst(700)).At(0, 310);
    // Both handlers answer the same click: one collects the reward, the other fires the stars
    // placed over the counter.
    collect.Plays(Pulse()).OnClick(reward, &DailyRewards::Collect).OnClick(Bursting(stars));
}

void RatePopUp(Node popUps) {
    const Node popup = PopUp(popUps, "PopUpRate", {700, 720});
    Rate& rate = popup.Add<Rate>();

    const Node content = ContentOf(popup);
    content.Picture("Picture", "common/popup/rate").At(0, 130);
    const Node stars = content.Group("StarsHolder").At(0, -130);
    // Counts from 1, because n is both the rating sent to RateClicked and part of the names; only
    // the grid cell counts from 0.
    for (int n = 1; n <= kRatingStars; ++n) {
        // Picture returns the new child, so Undrawn at the end of the chain hides just the lit
        // star and leaves the empty one to be tapped.
        stars.Button(fmt::format("StarBG{}", n), {"common/popup/stars", 0})
            .At(GridCell(n - 1, {kRatingStars, 1, {116, 0}}))
            .OnClick(Sounding("common/sparkle"))
            .OnClick(rate, &Rate::RateClicked, n)
            .Picture(fmt::format("Star{}", n), {"common/popup/stars", 1})
            .Undrawn();
    }
    RoundButton(content, "ButtonNo", Icon::No).At(0, -320).OnClick(PlayClick).OnClick(rate, &Rate::NoThanks);
}

}  // namespace playhouse
