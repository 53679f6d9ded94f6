/*
 * Builds the closing scene, where the decorated hand sways over a background and sets off sparkle
 * effects. Finale fills the fields of one FinalSceneManager with nodes and sprites, and the
 * buttons then call methods on it. The hand hangs in an "Arm" group whose animator keeps choosing
 * small movements, so what belongs to the hand moves along. The sparkle effects are built hidden
 * with emitters that play on enable, so showing an effect's node is what starts it.
 */
#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/nails/scenes/parts.h"
#include "content/nails/scenes/scenes.h"
#include "games/nails/final_scene_manager.h"

namespace playhouse::nails {
namespace {

// The pivot of the arm's movements. The arm group is placed here and the hand is moved back by the
// same amount inside it, so the hand swings about this point and not about its own middle.
constexpr Vec2 kElbow{50, -700};
// The values are cell numbers in the "nails/particles" sheet, so their order must follow the
// sheet.
enum Particle { kTwinkle, kButterfly, kBlossom, kJewel };

Emitter AtOnce(Emitter emitter) {
    emitter.playOnEnable = true;
    return emitter;
}

// Needs a hand from DecoratedHand, as it looks up "Nail0" and onwards. The group stays at the
// hand's origin, which lets each burst use its nail's position unchanged.
Node JewelsFromTheNails(Node hand) {
    const Node effect = hand.Group("Jewels").Hidden();
    Emitter jewels = AtOnce(StarBurst(380));
    jewels.sprites = {{"nails/particles", kTwinkle}, {"nails/particles", kJewel}};
    jewels.colors = {};
    jewels.rate = 10;
    for (int finger = 0; finger < kFingers; ++finger) {
        effect.Particles("Burst", jewels)
            .At(hand[fmt::format("Nail{}", finger)]->anchoredPosition)
            .With<RotationLock>();
    }
    return effect;
}

// Blossoms start at y 600 heading -90 and butterflies at -600 heading 90, so the two drifts cross.
// Each heading spreads by 20 to either side, -110 to -70 for the blossoms.
Node BlossomsAndButterflies(Node canvas) {
    const Node effect = canvas.Group("Garden").Hidden();
    const auto drift = [&](Particle kind, float y, float heading) {
        const Emitter drifting{.sprites = {{"nails/particles", kind}},
                               .burst = 8,
                               .rate = 10,
                               .duration = 2,
                               .playOnEnable = true,
                               .area = {800, 300},
                               .life = {2.5f, 3.5f},
                               .direction = {heading - 20, heading + 20},
                               .speed = {220, 380},
                               .size = {52, 84},
                               .angle = {-30, 30},
                               .spin = {-30, 30}};
        effect.Particles("Drift", drifting).At(0, y);
    };
    drift(kBlossom, 600, -90);
    drift(kButterfly, -600, 90);
    return effect;
}

/// The arm shows itself off with one of four small movements, a new one each time.
void ShowOff(Node arm) {
    // The position in this array is the "IdleIndex" that selects it: -1.4 is at 1 and plays as
    // "Idle1". The loop makes a state for each entry, but the index drawn on entering "Choose"
    // must stay within the array, as no transition leaves "Choose" for another value.
    constexpr float kSways[] = {1.4f, -1.4f, 0.7f, -0.7f};
    Animator& animator = arm.Animate().State("Choose").OnEnter(RandomAnimation);
    for (int index = 0; index < std::ssize(kSways); ++index) {
        const std::string idle = fmt::format("Idle{}", index);
        animator.State(idle, Sway(kSways[index], 3))
            .Then("Choose")
            .Add({.from = "Choose", .to = idle, .when = IntegerIs("IdleIndex", index)});
    }
}

}  // namespace

void Finale(const Stage& stage) {
    const Node canvas = stage.canvas;
    FigerMenuManager& menus = NailMenus(stage);
    FinalSceneManager& scene = stage.camera.Add<FinalSceneManager>();
    scene.bgImageHolder = canvas["Background"];
    for (const char* name : {"rainbow", "garden", "sea", "night", "candy", "party"}) {
        scene.bgSprites.emplace_back(fmt::format("nails/backgrounds/final_{}", name));
    }

    // At rest the arm is at (50, -708) and the hand at (-50, 700) inside it, which leaves the hand
    // at (0, -8) on the canvas.
    const Node arm = canvas.Group("Arm").At(kElbow - Vec2{0, 8});
    ShowOff(arm);
    const Node hand = DecoratedHand(arm, scene).At(-kElbow);
    scene.tattoosHolder = hand.Group("Tattoos").At(kTattooMiddle);
    hand.Particles("Twinkles", Twinkles({700, 500}, 4)).At(0, 220);
    // The jewels belong to the hand and follow its sway, while the other two effects belong to the
    // canvas and stay put.
    scene.sparkles = {JewelsFromTheNails(hand), BlossomsAndButterflies(canvas),
                      canvas.Particles("Fountain", AtOnce(Confetti())).At(50, -300).Hidden()};
    // Both calls sit at the very end of the 0.6 second clip, so sound and sparkles come together.
    // The capture refers to the component on the camera, not to a local, so it holds after Finale
    // has returned.
    canvas.Plays(
        Clip(0.6f).Call(0.6f, Sounding("common/celebration")).Call(0.6f, [&scene] { scene.FireSparkles(); }));

    WayHome(stage, menus);
    RoundButton(stage.top, "ButtonBack", Icon::Back)
        .At(kTopLeft.x, -610)
        .OnClick(PlayClick)
        .OnClick(menus, &FigerMenuManager::LoadSceneWithTransition, "GameplayHand");
    PictureButton(stage.top, "ButtonBackground", {"nails/ui/final_icons", 0}, 0.8f)
        .At(kTopRight.x, -470)
        .OnClick(Sounding("common/slide"))
        .OnClick(scene, &FinalSceneManager::NextBg);
    PictureButton(stage.top, "ButtonSparkles", {"nails/ui/final_icons", 1}, 0.8f)
        .At(kTopRight.x, -610)
        .OnClick(Sounding("common/sparkle"))
        .OnClick(scene, &FinalSceneManager::FireSparkles);
}

}  // namespace playhouse::nails
