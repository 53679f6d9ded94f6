/*
 * Sets up the finished drink and the pop-up that follows it. Inside the cup, the slush sits behind
 * a mask, between the straw and the front wall. In each frame the scene's drinking state drives
 * both the cup's animation and the particles at the straw, so the two start and stop together. The
 * pop-up offers a replay or the way on.
 */
#include "content/common/effects.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/slushy/scenes/cup.h"
#include "content/slushy/scenes/scenes.h"
#include "games/slushy/drink_slush_scene.h"

namespace playhouse::slushy {
namespace {

using Scene = DrinkSlushScene;

constexpr Vec2 kCupPlace{0, -174};

/// Hearts and bubbles that rise from the straw.
Emitter Delight() {
    return {.sprites = {"common/particle/heart", "common/particle/bubble", "common/particle/star"},
            .rate = 9,
            .loop = true,
            .playOnEnable = true,
            .life = {0.8f, 1.2f},
            .direction = {35, 145},
            .speed = {160, 300},
            .size = {40, 68},
            .angle = {-20, 20}};
}

void Drink(const Stage& stage, Scene& scene) {
    // The trigger spans 860 around a centre at 190, so it reaches from -240, about the cup's foot,
    // up to 620, just above the place where the particles rise.
    const Node cup =
        CupOnCoaster(stage.canvas, kCupPlace).Trigger(BoxShape{.size = {400, 860}, .centre = {0, 190}});
    scene.StrawCup = StrawInCup(cup);
    scene.strawSprites = Sheet("slushy/cup/straws");
    // The raw picture has the size of the window that covers both cup and lid, not just that of
    // the cup.
    scene.SlushImage = SlushWindow(cup).RawPicture("Slush", kSlushWindowSize);
    scene.CupImage = CupFront(cup);
    CupLid(cup);
    cup.Particles("Twinkles", Twinkles({460, 700}, 3)).At(0, 100);

    const Node delight = cup.Particles("Delight", Delight()).At(0, 600);
    const Clip slurp = Clip(0.4f).Loop().Stretch({{0, {1, 1}}, {0.2f, {0.975f, 1.015f}}, {0.4f, {1, 1}}});
    // Still sets the scale back to 1, since a slurp can be stopped halfway through its squeeze.
    cup.Animate()
        .State("Still", Clip().Scale({{0, 1}}))
        .State("Slurping", slurp)
        .When(BoolIs("bDrink", true), "Slurping")
        .When(BoolIs("bDrink", false), "Still");
    // The scene is captured by reference and read again in each frame, so it has to outlive the
    // cup. The nodes are captured by value, because the locals are gone by then.
    cup.EachFrame([&scene, cup, delight] {
        cup.Animate().SetBool("bDrink", scene.drinking());
        delight.Get<ParticleSystem>().emitting = scene.drinking();
    });
}

/// The same drink again, or a new one.
Node ReplyPopUp(const Stage& stage, Scene& scene) {
    const Node popup = Illustrated(stage.popUps, "PopUpReply", "replay");
    // The back key counts as a replay, so the pop-up cannot be left without an answer.
    popup.Get<Menu>().onBackKey = [&scene] { scene.ButtonReplayClicked(); };
    AnswerButton(popup, "ButtonReplay", Icon::Replay, -1).OnClick(scene, &Scene::ButtonReplayClicked);
    AnswerButton(popup, "ButtonNext", Icon::Next, 1).OnClick(scene, &Scene::ButtonNextClicked);

    const Node confetti = Celebration(popup);
    // The short clip only carries the burst and the sound, both at its very start. The confetti
    // must exist before the clip that bursts it.
    popup.Group("Cheer").Plays(
        Clip(0.1f).Call(0, Bursting(confetti)).Call(0, Sounding("common/celebration")));
    return popup;
}

}  // namespace

void DrinkSlush(const Stage& stage) {
    Scene& scene = stage.camera.Add<Scene>();
    Drink(stage, scene);
    scene.PopUpReply = ReplyPopUp(stage, scene);

    scene.PopupAreYouSure = HomePrompt(stage, scene);
    GemCounter(stage.top);
    scene.ButtonVideo = RoundButton(stage.top, "ButtonVideo", Icon::Video).At(kTopRight).OnClick(PlayClick);
    scene.ButtonComment =
        RoundButton(stage.top, "ButtonComment", Icon::Rate).At(kTopRight - Vec2{0, 140}).OnClick(PlayClick);
    Hints<Tutorial1>(stage.canvas, {{.from = kCupPlace}});
}

}  // namespace playhouse::slushy
