/*
 * Builds the candy on its stick and the layer that holds its decorations, and hands their nodes to
 * the gameplay controller and the decorations menu. Stick makes the floss, the hint and the
 * animated holder, and sets the scene's `cottonStick`. Candy makes the walls, bow, toys and gizmo;
 * its twinkles read `cottonStick` in every frame, so Stick must have run before the first one.
 */
#include "content/common/effects.h"
#include "content/common/gizmo.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/cotton/scenes/parts.h"

namespace playhouse::cotton {
namespace {

constexpr Vec2 kGrip{114, -236};
constexpr Vec2 kTip{0, 458};
constexpr float kStirringScale = 0.55f;
constexpr float kStirringTilt = 135;
constexpr float kPastel = 0.6f;

/// An outline's right half, from the top down; the left half mirrors it.
EdgeShape Mirrored(std::vector<Vec2> points) {
    // Walking backwards continues the outline from the bottom up the other side. The start index
    // is taken once, so the points added here are not visited. Points on the axis are skipped, as
    // their mirror image would be a duplicate: {73, 193} gains {-73, 193}, but {0, 212} gains
    // nothing.
    for (int i = std::ssize(points) - 1; i >= 0; --i) {
        if (points[i].x != 0) points.push_back(points[i] * Vec2{-1, 1});
    }
    return {points, true};
}

/// Cloud, heart, flower and bear, and last the toys' area, all from the candy's centre.
std::vector<EdgeShape> Outlines() {
    // clang-format off
    return {
        Mirrored({{0, 212}, {73, 193}, {134, 129}, {172, 59}, {207, -25}, {207, -107}, {173, -162}, {97, -202}, {0, -214}}),
        Mirrored({{0, 128}, {34, 171}, {110, 197}, {167, 182}, {204, 143}, {221, 80}, {215, 16}, {182, -49}, {141, -99},
                  {103, -136}, {54, -179}, {0, -226}}),
        Mirrored({{29, 224}, {74, 192}, {84, 145}, {130, 160}, {179, 138}, {209, 86}, {203, 32}, {168, 0}, {203, -32},
                  {209, -86}, {179, -138}, {130, -160}, {84, -145}, {74, -192}, {29, -224}}),
        Mirrored({{0, 160}, {72, 148}, {96, 190}, {164, 203}, {200, 173}, {209, 130}, {186, 72}, {208, 19}, {216, -48},
                  {201, -108}, {173, -150}, {117, -189}, {56, -208}, {0, -212}}),
        Mirrored({{300, 240}, {300, -380}}),
    };
    // clang-format on
}

/// The floss that is drawn to the stick while it gathers.
Node Stream(Node parent) {
    // The flattening belongs to the parent and the spin to the child, so the swirl turns within a
    // steady ellipse, as if lying in the bowl. On a single node the ellipse itself would tumble.
    const Node flat = parent.Group("Stream").Scale(1, 0.7f).Alpha(0);
    const Node stream = flat.Picture("Picture", "cotton/machine/stream").Plays(Spin(0.5f));
    const Emitter tufts{.sprites = {"cotton/particles/tuft"},
                        .rate = 16,
                        .loop = true,
                        .playOnEnable = true,
                        .area = {220, 220},
                        .life = {0.5f, 0.9f},
                        .direction = {50, 130},
                        .speed = {120, 320},
                        .size = {30, 56},
                        .angle = {0, 360}};
    // White floss over the tinted keeps even the rainbow's darkest moments pastel.
    stream.Picture("Light", "cotton/machine/stream").Tint(kWhite.WithAlpha(kPastel));
    const Node fluff = stream.Particles("Tufts", tufts);
    // The tufts follow the stream's colour in each frame, taken 0.6 of the way to white. The inner
    // picture is returned, since that is the node whose colour gets set.
    return stream.EachFrame([=] { fluff.Tint(Lerp(stream.Get<Image>().color, kWhite, kPastel)); });
}

/// A hand that stirs.
Clip Tutorial(Node hint) {
    constexpr float kSeconds = 4;
    Keys<Vec2> stirring;
    // 48 steps of 22.5 degrees make three full turns in 4 s, along an ellipse that reaches 150
    // sideways and 55 up and down. The last key falls on the same point as the first.
    for (int step = 0; step <= 48; ++step) {
        stirring.push_back(
            {step * kSeconds / 48, Direction(step * 22.5f) * Vec2{150, 55} - Vec2{40, 60}, Ease::Linear});
    }
    return Clip(kSeconds)
        .On(hint)
        .Shift(stirring)
        .Fade({{0, 0}, {0.2f, 1}, {kSeconds - 0.2f, 1}, {kSeconds, 0}})
        .Event(kSeconds, "TutorialCottonStickAnimationFinished");
}

/// The candy stands up, and dances until the decorations come.
Clip Finished() {
    Clip clip(5.2f);
    // The first keys repeat the stirring scale and tilt, so the candy rises from its working pose
    // without a jump.
    clip.Scale({{0, kStirringScale}, {0.7f, 1}});
    clip.Turn({{0, kStirringTilt},
               {0.7f, 0, Ease::OutBack},
               {2, 0},
               {2.4f, 9},
               {3, -9},
               {3.6f, 7},
               {4.2f, -5},
               {4.7f, 0}});
    // Only the cotton is squashed, not the stick. It starts as the last swing ends at 4.7 s and
    // takes 0.4 s, which still fits into the clip's 5.2 s.
    return clip.On("Cotton").With(Squash(), 4.7f);
}

void Animate(Node holder, Node stream, Node hint) {
    // Sets the hint and the stream together, so each state that uses it hides the hand, even when
    // the tutorial was left halfway.
    const auto showing = [&](float alpha) {
        return Clip().On(hint).Fade({{0, 0}}).On(stream).Fade({{0, alpha}});
    };
    holder.Animate()
        .State("Arrive", PopIn(kPopInSeconds, kStirringScale))
        .Then("Default")
        .State("Default", showing(0).On("").Scale({{0, kStirringScale}}))
        .State("Adding", showing(1))
        .State("tutorial", Tutorial(hint))
        .Then("Default")
        .State("AddCottonFinished", Finished().With(showing(0)))
        .Add({.from = "Default", .to = "Adding", .when = BoolIs("AddCotton", true), .fade = 0.2f})
        .Add({.from = "Adding", .to = "Default", .when = BoolIs("AddCotton", false), .fade = 0.2f});
}

}  // namespace

Node WithSheen(Node cotton) {
    const Node sheen = cotton.Picture("Sheen", {"cotton/candy/sheen", 0});
    return cotton.EachFrame([=] {
        // Shapes count from 1 and the sheet from 0, so shape 3 takes sprite 2. The lower bound
        // turns a shape of 0 into the first sprite instead of index -1.
        sheen.Get<Image>().sprite = {"cotton/candy/sheen", std::max(CottonData().SelectedShape - 1, 0)};
        // The cotton starts undrawn, and its sheen must not show before it does.
        sheen->SetActive(cotton.Get<Image>().enabled());
    });
}

void Stick(Node parent, Gameplay& scene) {
    const Node stream = Stream(parent);
    // Its origin is the grip. Until the candy is whole, a finger anywhere near the bowl takes hold of it.
    const Node holder =
        parent.Group("StickHolder").At(kGrip).Scale(kStirringScale).Turn(kStirringTilt).Hidden();
    const Node reach = holder.TouchArea("Reach", {1300, 1100}).At(0, 250);
    const Node hint = parent.Group("StirHint").At(kGrip).Alpha(0);
    BusyHand(hint, "Hand", "pointerDown");
    // This "Stream" is the flattened group, which the states fade; `stream` is the picture inside
    // it, which is tinted. The two must not be swapped.
    Animate(holder, parent["Stream"], hint);

    CottonStick& stick = holder.Add<CottonStick>();
    stick.animCottonStick = holder;
    stick.Stick = holder.Picture("Stick", {"cotton/candy/sticks", 0}).At(0, 218);
    stick.CottonShape = WithSheen(holder.Picture("Cotton", {"cotton/candy/plain", 0}).At(kTip).Undrawn());
    stick.AddCottonTarget = holder.Group("AddCottonTarget").At(kTip);
    stick.AddCottonImage = stream;
    reach.EachFrame([reach, &stick] {
        // A plain candy passes its colour on to the floss in each frame; for a rainbow the floss's
        // colour is left alone here.
        if (!CottonData().rainbow()) stick.AddCottonImage->color = stick.CottonShape->color;
        // The touch area is far larger than the candy, and would go on catching touches around it
        // once the stirring is done.
        if (stick.finished()) reach.Hidden();
    });

    scene.cottonStick = stick;
    scene.ShapeSprites = Sheet("cotton/candy/plain");
    scene.ShapeSpritesMagic = Sheet("cotton/candy/rainbow");
}

void Candy(Node parent, Gameplay& scene, DecorationsMenuScript& menu) {
    menu.CottonBag = parent.Picture("CottonBag", {}).Size(kBagSize).At(kBagPlace).Undrawn();

    // The stick will come first, and the decorations go in among these five.
    const Node holder = parent.Group("DecorationsHolder").At(kCandyPlace);
    const Node walls = holder.Group("Walls");
    // The walls are stored in the order of Outlines, so index 1 is the heart and the last is the
    // toys' area. All start hidden, and whoever picks a shape has to show its wall.
    for (const EdgeShape& outline : Outlines())
        scene.shapeEdgeColliders.push_back(walls.Group("Edge").Solid(outline).Hidden());
    // Bow and toys are given in the parent's coordinates, as the bag is, so the candy's place is
    // subtracted to get offsets within the holder.
    menu.Bow = holder.Picture("Bow", {}).Size(kBowSize).At(kBowPlace - kCandyPlace).Undrawn();
    menu.ToysHolder = holder.Group("ToysHolder").At(Vec2{-120, -50} - kCandyPlace);
    const Node twinkles = holder.Particles("Twinkles", Twinkles({600, 600}, 3));
    // The stick is looked up through the scene in each frame and not captured now, as it may not
    // be set yet.
    twinkles.EachFrame(
        [twinkles, &scene] { twinkles.Get<ParticleSystem>().emitting = scene.cottonStick->finished(); });
    // The menu and the scene share one gizmo.
    menu.decorationTransform = scene.decorationTransform = CottonGizmo(holder);

    menu.StickDecorationsHolder = holder;
    // Each call builds a new decoration under the given node, with no picture yet.
    menu.prefabDecotation = [](Node where) {
        return Draggable<DecorationFlower>(where, "_prefabDecoration", {}, 140);
    };
}

}  // namespace playhouse::cotton
