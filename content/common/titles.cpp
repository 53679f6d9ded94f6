/*
 * Lays out a game's splash and home screen around a common emblem, and supplies the corner buttons
 * and the curtain. The splash rocks the emblem by itself, while the home screen leaves that to a
 * touch. Pictures are found by the game's folder: an area of "cotton" loads "cotton/title/emblem".
 */
#include "content/common/titles.h"

#include "content/common/effects.h"
#include "content/common/motions.h"

namespace playhouse {
namespace {

constexpr int kOverTheScene = 100;
constexpr Vec2 kEmblemPlace{0, 200};
constexpr Vec2 kUnderTheEmblem{0, -300};

Clip Rocking() {
    // Both motions last 3.2 s, so they return to their start together and the joint loop has no
    // jump.
    return Sway(3, 3.2f).With(Pulse(0.03f, 3.2f));
}

/// Returns its picture, which is inside a holder that takes touches.
Node Emblem(Node canvas, std::string_view area) {
    const Node holder = canvas.TouchArea("Emblem", {480, 480}).At(kEmblemPlace);
    canvas.Particles("psLogo", Twinkles({620, 620})).At(kEmblemPlace);
    // Motions are applied to this inner picture, so the touch area around it stays still.
    return holder.Picture("Picture", fmt::format("{}/title/emblem", area));
}

}  // namespace

Node SplashScreen(Node scene, std::string_view area) {
    scene.MainCamera();
    const Node canvas = scene.Canvas("Canvas");
    canvas.Picture("Background", fmt::format("{}/title/background", area));
    Emblem(canvas, area).Animate().State("Arrive", PopIn(0.5f)).Then("Rock").State("Rock", Rocking());
    return canvas.Picture("Track", "common/progress/track").At(kUnderTheEmblem);
}

void FillingBar(Node track) {
    // The fill starts at 0, which leaves the bar empty until something raises it.
    track.Picture("ProgressBar", "common/progress/fill").Filled(FillMethod::Rightwards, 0);
}

Node TitleScreen(const Stage& stage, std::string_view area) {
    const Node picture = Emblem(stage.canvas, area);
    WobblesWhenTouched(stage.canvas["Emblem"], picture, Rocking());

    const Node play = stage.menus.Button("ButtonPlay", "common/play_button").At(kUnderTheEmblem);
    play.Animate().State("Arrive", PopIn()).Then("Beckon").State("Beckon", Pulse(0.06f));
    return play.OnClick(Bursting(stage.menus.Particles("Stars", StarBurst(700)).At(kUnderTheEmblem)));
}

void TitleScreen(const Stage& stage, std::string_view area, GameHomeScene& home) {
    // With two arguments this calls the overload above, which builds the screen and returns the
    // play button; it is not recursion.
    TitleScreen(stage, area).OnClick(home, &GameHomeScene::btnPlayClick);
    SoundSwitch(stage.top, home).At(kTopRight).OnClick(home, &GameHomeScene::btnSoundClicked);
}

Node HubButton(const Stage& stage) {
    return RoundButton(stage.top, "ButtonHub", Icon::Hub).At(kTopLeft);
}

Node ExitButton(const Stage& stage) {
    // Negating the height mirrors the hub button's place to the bottom edge, at the same distance
    // from the left.
    return RoundButton(stage.top, "ButtonExit", Icon::Exit).At(kTopLeft.x, -kTopLeft.y);
}

Node KeptCurtain(Node scene, bool reports) {
    return TransitionCurtain(scene.Canvas("Transition", kOverTheScene), reports);
}

}  // namespace playhouse
