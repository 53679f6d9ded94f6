/*
 * Builds the body that the chips machines have in common, and the clips that move their nozzle and
 * belt. Machine() places the face, works, bubble, buttons, finale and belt, and returns a node
 * whose animator has only an "Idle" state, to which the caller adds its run. The face and works
 * poll the scene's machineOn() each frame, while the belt follows the position of "Goods", so a
 * clip that moves the goods moves the slats and rollers too. The scene's SpritesTask must be
 * filled before Machine() is called.
 */
#include "content/chips/scenes/machine.h"

#include "framework/game/animation_events.h"
#include "framework/sound/sound_managers.h"

namespace playhouse::chips {
namespace {

constexpr float kBeltTravel = 800;
constexpr float kSlatPitch = 80;
constexpr int kRollers = 6;
constexpr int kLamps = 5;

// The values are frame numbers in the faces sheet, so their order must match it.
enum Mood { kSmile, kGiggle, kWorried, kSleepy };

Sprite FaceOf(Mood mood) {
    return {"chips/machine/faces", mood};
}

void Face(Node canvas, ChipsMachineScene& scene) {
    const Node face = canvas.Picture("Face", FaceOf(kSmile)).At(0, 260);
    Animator& animator =
        face.Animate()
            .State("Idle", Clip(3).Loop().Swap({{0, FaceOf(kSmile)}, {2.85f, FaceOf(kSleepy)}}))
            .State("Running", Pulse(0.08f, 0.5f).Swap({{0, FaceOf(kGiggle)}}))
            .State("Worried", Clip(0.8f).With(Shake()).Swap({{0, FaceOf(kWorried)}}))
            .Then("Idle")
            .Add({.from = "Idle", .to = "Running", .when = BoolIs("On", true)})
            .Add({.from = "Running", .to = "Idle", .when = BoolIs("On", false)});
    // Both captures refer to components and not to locals of this function, so they stay valid for
    // as long as the components live.
    face.EachFrame([&] { animator.SetBool("On", scene.machineOn()); });
    // A refusal restarts the worried face from its beginning, even while it is still showing. It
    // returns by way of "Idle", from where "Running" takes over again if the machine is on.
    scene.onRefused.Add([&animator] { animator.Play("Worried", 0); });
}

/// Gears and chasing lamps, which move only while the machine runs.
void Works(Node canvas, ChipsMachineScene& scene) {
    const Node works = canvas.Group("Works");
    Clip turning = Clip(2).Loop();
    for (const float side : {-1.f, 1.f})
        turning.On(works.Picture("Gear", "chips/machine/gear").At(220 * side, 260)).With(Spin(2, 360 * side));
    for (int n = 0; n < kLamps; ++n) {
        Keys<Sprite> chase;
        // Ten steps of 0.2 seconds fill the 2-second loop with two rounds. Lamp 2, for example, is
        // lit from 0.4 and again from 1.4 seconds.
        for (int step = 0; step < 2 * kLamps; ++step)
            chase.push_back({0.2f * step, {"chips/machine/lamp", step % kLamps == n ? 1 : 0}});
        turning.On(works.Picture("Lamp", chase.front().value).At(-100 + 50 * n, 168)).Swap(chase);
    }
    Animator& animator = works.Animate().State("Turning", turning);
    // Speed 0 freezes the gears and lamps where they are, so the next run goes on from there
    // without a jump.
    works.EachFrame([&] { animator.speed = scene.machineOn() ? 1 : 0; });
}

/// The slats and rollers keep pace with the goods.
void Belt(Node machine) {
    const Node belt = machine.Picture("Belt", "chips/machine/belt").At(0, -191);
    const Node rollers = machine.Group("Rollers").At(0, -237);
    for (int n = 0; n < kRollers; ++n)
        rollers.Picture("Roller", "chips/machine/roller").At(GridCell(n, {kRollers, 1, {140, 0}}));
    belt.EachFrame([belt, rollers, goods = machine.Group("Goods")] {
        const float travelled = goods->anchoredPosition.x;
        // The belt picture shifts by at most half a slat and seems endless: 100 pixels of travel
        // show as 20. At 800 and -800 the remainder is 0, so the goods' jump from one end to the
        // other leaves the slats still. This needs a travel that is a multiple of the pitch.
        belt->anchoredPosition.x = std::remainder(travelled, kSlatPitch);
        // 800 pixels make two full turns, so the rollers too look the same at both ends of the
        // jump.
        for (const auto& roller : rollers->childList()) roller->rotation = -travelled * 720 / kBeltTravel;
    });
}

void Bubble(Node canvas, ChipsMachineScene& scene) {
    // Both machines need three more seconds when they start the message.
    constexpr float kChange = 3.1f;
    const Node bubble = canvas.Picture("Bubble", "chips/machine/bubble").Pivot(0.5f, 0).At(100, 370);
    // The list of tasks must not be empty here, as front() has no meaning on an empty vector.
    const Node task = bubble.Picture("Task", scene.SpritesTask.front()).At(0, 17).Fit(150, 164);
    const Node done = bubble.Picture("Done", "common/particle/heart").At(0, 17).Scale(1.8f).Undrawn();
    // The heart is the task picture's opposite: disabling the task's image is enough to show it.
    done.EachFrame([task, done] { done.Get<Image>().SetEnabled(!task.Get<Image>().enabled()); });

    Clip message(kChange + kPopInSeconds);
    message
        .Scale({{1, 1}, {1.3f, 0, Ease::InBack}, {kChange, 0}, {kChange + kPopInSeconds, 1, Ease::OutBack}})
        .Event(kChange, "ChangeTaskAnimation")
        .Call(kChange, Sounding("common/pop"));
    scene.animTask = bubble.With<AnimationEvents_to>()
                         .Animate()
                         .State("Idle", Pulse(0.04f, 1.6f))
                         .State("message", message)
                         .Then("Idle");
    scene.ImageCurrentTask = task;
}

}  // namespace

Node Machine(const Stage& stage, ChipsMachineScene& scene, std::string_view buttonSheet) {
    const Node canvas = stage.canvas;
    Face(canvas, scene);
    Works(canvas, scene);
    Bubble(canvas, scene);

    const Node buttons = canvas.Group("MachineButtons").At(0, -496);
    for (int n = 0; const Sprite& picture : Sheet(buttonSheet)) {
        const Node button =
            buttons.Button(fmt::format("Button0{}", n + 1), picture).At(GridCell(n, {4, 2, {180, 182}}));
        // The cell and the name use n before it is raised, and the handler gets it afterwards: the
        // first button is in cell 0, is called "Button01" and passes 1.
        button.OnClick(scene, &ChipsMachineScene::ButtonSpiceClicked, ++n);
    }
    scene.animButtonNext = Finale(stage);
    Hints<Tutorial_to>(canvas, {{.scale = {1, -1}}});

    const Node machine = canvas.Group("Machine").With<AnimationEvents_to>();
    Belt(machine);
    scene.animMachine = machine.Animate().State("Idle");
    return machine;
}

Clip Visits(const std::vector<Node>& places, float first, float period) {
    constexpr float kTravelSeconds = 0.7f;
    Keys<Vec2> stops{{0, {0, 0}}};
    float time = first;
    for (const Node place : places) {
        // Only x is taken, measured in the place's own parent, so that parent and the nozzle's
        // rail need the same horizontal origin.
        const Vec2 over{place->anchoredPosition.x, 0};
        stops.push_back({time, over});
        // The nozzle rests until 0.7 seconds before the next stop, so `period` must be longer than
        // that. With first 1 and period 3 it stands over the first place from 1 to 3.3 seconds and
        // reaches the second at 4.
        stops.push_back({time + period - kTravelSeconds, over});
        time += period;
    }
    stops.push_back({time, {0, 0}});
    return Clip(time).Shift(stops);
}

Clip BeltChange(float leave, float come) {
    return Clip(come + kBeltSeconds)
        .On("Goods")
        .Move({{leave, {0, 0}},
               {leave + kBeltSeconds, {kBeltTravel, 0}, Ease::In},
               {come, {-kBeltTravel, 0}, Ease::Step},
               {come + kBeltSeconds, {0, 0}, Ease::Out}})
        .Call(leave, Sounding("common/slide"));
}

}  // namespace playhouse::chips
