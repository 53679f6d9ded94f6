/*
 * Holds what several tattoo scenes share: a standing figure that waves and blinks, the blink
 * itself, and the two buttons at the top with the notice that one of them opens.
 */
#include "content/tattoo/scenes/cast.h"

#include "content/common/motions.h"

namespace playhouse::tattoo {
namespace {

/// The button beside Home is drawn smaller, so as not to crowd it, but is as easy to press as a main one.
constexpr float kMoreGamesScale = 0.8f;
constexpr float kMainButtonTouch = 112;

}  // namespace

Node Standing(Node parent, const Sitter& sitter) {
    const Node figure = parent.Group("Figure");
    // The outer group sways about the shoulder, and the inner one shifts back by the same amount,
    // so the arm's picture is still placed from the figure's origin. For a man that is {-116,
    // -212} and then {116, 212}.
    const Vec2 shoulder{sitter.man ? -116 : -100, -212};
    const Node arm = figure.Group("Shoulder").At(shoulder).Plays(Sway(5, 1.3f)).Group("Arm").At(-shoulder);
    arm.Picture("Picture", sitter.Part("arm")).At(sitter.man ? Vec2{-218, -203} : Vec2{-201, -208});
    figure.Picture("Front", sitter.Part("front")).At(sitter.front);
    figure.Picture("Blink", sitter.Part("front_blink")).At(0, -20).Plays(Blinking());
    return figure;
}

Clip Blinking() {
    // The steps switch without fading: the eyes are shut from 2.6 s to 2.72 s, for 0.12 s in every
    // 3.2 s.
    return Clip(3.2f).Loop().Fade({{0, 0}, {2.6f, 1, Ease::Step}, {2.72f, 0, Ease::Step}});
}

void HomeAndMoreGames(const Stage& stage, TattooScreen& screen) {
    HomeButton(stage.top).OnClick(screen, &TattooScreen::ButtonHomeClicked);
    // The scale shrinks the touch area too, so it is asked for larger: 112 / 0.8 = 140, which
    // comes out as 112 again.
    RoundButton(stage.top, "ButtonMoreGames", Icon::MoreGames)
        .At(kTopLeft + Vec2{126, 0})
        .Scale(kMoreGamesScale)
        .TakesHits(kMainButtonTouch / kMoreGamesScale)
        .OnClick(screen, &TattooScreen::ButtonMoreGamesClicked);

    const Node popup = Notice(stage.popUps, "PopUpMoreGames", "more_games");
    ContentOf(popup)["ButtonYes"].OnClick(screen, &TattooScreen::CloseMoreGames);
    // The back key closes the notice in the same way as its button. The callback holds the screen
    // by reference, so the screen must outlive the notice.
    popup.Get<Menu>().onBackKey = [&screen] { screen.CloseMoreGames(); };
    screen.PupUpMoreGames = popup;
}

}  // namespace playhouse::tattoo
