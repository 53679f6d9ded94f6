/*
 * Builds the stage where two dishes are tipped into a blender jar, which is then run by a crank.
 * MixSlush makes the nodes and hands them to the scene, dish and crank scripts, together with
 * animators whose named states hold the movements. The clips reach their parts by path from the
 * animator's own node, such as "Jar/Lid" from "Blender", so a renamed or moved node must be
 * changed in its clip too. The jar has to exist before the dishes, as each looks up its
 * "ContentHolder".
 */
#include "content/common/effects.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/slushy/scenes/scenes.h"
#include "games/slushy/refill/dish_script.h"
#include "games/slushy/refill/mix_slush_scene.h"

namespace playhouse::slushy {
namespace {

constexpr Vec2 kJarPlace{0, -60};
// The base's -445 plus the crank's own 4, as the hint hangs on the canvas and not on the crank.
// Move either and this has to follow.
constexpr Vec2 kCrankPlace{0, -441};
constexpr float kPieceRadius = 29;
constexpr Vec2 kHeap[] = {{-32, -6}, {32, -6}, {-90, 52},  {90, 52},
                          {-30, 50}, {30, 50}, {-32, 106}, {32, 106}};

struct DishLook {
    const char* name;
    const char* tippingState;
    DishScript::Number number;  ///< Also its cell in the sheets of dishes.
    float side;                 ///< -1 is left of the jar.

    constexpr Vec2 place() const { return {230 * side, -470}; }
    constexpr Vec2 pouringPlace() const { return {40 * side, 310}; }
};

constexpr DishLook kFruitDish{"FruitDish", "DishFruit", DishScript::kFruitDish, -1};
constexpr DishLook kIceDish{"IceDish", "DishIce", DishScript::kIceDish, 1};

/// Over, a shake for the stragglers, and back.
Clip Tipping(float side) {
    // The side is a sign that mirrors the turn: the left dish goes over to -125 and shakes between
    // -122 and -140, the right one does the same with positive angles.
    return Clip(3.6f).Turn({{0, 0},
                            {1.3f, 125 * side},
                            {1.9f, 140 * side},
                            {2.15f, 122 * side},
                            {2.4f, 140 * side},
                            {2.8f, 125 * side},
                            {3.6f, 0}});
}

Ref<Collider> Piece(Node dish, int n) {
    const Node piece =
        dish.Picture(fmt::format("Piece{}", n + 1), {}).Size(84, 84).At(kHeap[n]).Turn(47.f * n);
    // Light and slippery, so that a kick from the blades stirs the whole heap.
    Collider& collider = piece.Add<Collider>(CircleShape{kPieceRadius});
    collider.bounce = 0.3f;
    collider.friction = 0.1f;
    RigidBody& body = piece.Add<RigidBody>();
    body.mass = 0.4f;
    // Holds the piece in its place in the heap, as a kinematic body is not moved by gravity or
    // knocks until this is turned off.
    body.kinematic = true;
    return piece;
}

void Dish(Node dishes, const DishLook& look, Node jar) {
    const Node shadow = dishes.Picture("Shadow", "slushy/shadow").At(look.place() - Vec2{0, 86}).Scale(0.8f);
    const Node dish = dishes.TouchArea(look.name, {320, 300}).At(look.place());
    DishScript& script = dish.Add<DishScript>();

    const Node bowl = dish.Group("AnimationHolder");
    bowl.Picture("Back", {"slushy/mix/dish_backs", look.number});
    for (int n = 0; n < std::ssize(kHeap); ++n) script.collidersDishContent.push_back(Piece(bowl, n));
    WobblesWhenTouched(dish, bowl.Picture("Front", {"slushy/mix/dish_fronts", look.number}));
    bowl.Solid(EdgeShape{{{-136, 40}, {-105, -15}, {-50, -38}, {50, -38}, {105, -15}, {136, 40}}});
    bowl.Animate().State("Default").State(look.tippingState, Tipping(look.side));

    script.bFruit = look.number == DishScript::kFruitDish;
    script.fruitsSprites = Sheet("slushy/fruit/pieces");
    script.iceSprites = Sheet("slushy/ice/pieces");
    // What tips is the inner holder, with its pictures, pieces and rim. The touch area around it
    // stays upright, and so does the test point below, which is a child of that area.
    script.animDish = bowl;
    script.colliderDish = bowl;
    script.Shadow = shadow;
    script.BlenderParent = jar["ContentHolder"];
    script.SnapPosition = dishes.Group("SnapPosition").At(look.pouringPlace());
    // So that anywhere over the jar is near enough, even for a dish that lags behind a quick finger.
    script.TestPoint = dish.Group("TestPoint").At(0, 180);
    script.testDistance = 2.3f;
}

Clip Whirring() {
    // One beat takes the blades' width from 1 to -1 and back, which makes a flat picture seem to
    // spin. The stretches end as they begin, so the loop has no jump.
    constexpr float kBeat = 0.16f;
    Clip whir(kBeat);
    whir.Loop().On("Blades").Stretch({{0, {1, 1}}, {kBeat / 2, {-1, 1}}, {kBeat, {1, 1}}});
    whir.On("Inside/Slush").Stretch({{0, {1, 1}}, {kBeat / 2, {1.03f, 1.02f}}, {kBeat, {1, 1}}});
    whir.On("Inside/Slush/Frost").Show({{0, true}});
    whir.On("Lid/Picture").With(Sway(1.5f, kBeat));
    return whir;
}

Node Jar(Node blender) {
    const Node jar = blender.Group("Jar").At(kJarPlace);
    jar.Picture("Back", "slushy/mix/jar_back");
    jar.Picture("Blades", "slushy/mix/blades").At(0, -150);
    jar.Group("ContentHolder");
    const Node inside = jar.Picture("Inside", "slushy/mix/jar_mask").Masks();
    const Node slush = inside.Picture("Slush", "slushy/mix/jar_slush").Pivot(0.5f, 0).At(0, -184);
    slush.Picture("Frost", "slushy/mix/jar_slush_frost").FillParent().Hidden();
    jar.Picture("Front", "slushy/mix/jar_front");
    jar.Group("Lid").At(0, 212).Hidden().Picture("Picture", "slushy/mix/jar_lid");

    // The walls go on above the glass as an unseen funnel, so that no piece is spilt.
    jar.Group("Walls").Solid(EdgeShape{{{-300, 700},
                                        {-260, 360},
                                        {-150, 200},
                                        {-106, -172},
                                        {106, -172},
                                        {150, 200},
                                        {260, 360},
                                        {300, 700}}});
    // Starts hidden, as the pieces come in through this line; BaseArriving shows it as the dishes
    // leave. At y 185 the walls are about 148 from the middle, so its 170 leaves no gap at the
    // sides.
    jar.Group("Ceiling").Solid(EdgeShape{{{-170, 185}, {170, 185}}}).Hidden();
    jar.Animate().State("Still").State("Running", Whirring());
    return jar;
}

Clip BaseArriving() {
    // The dishes leave at once, the base comes at 0.6 s as the jar's own shadow goes, and the lid
    // falls from 1.2 s to 1.9 s. A standard bounce first lands 4/11 of the way through, here 1.2 +
    // 0.7 * 0.364 = 1.45 s, which is when the pop sounds.
    constexpr float kBaseComes = 0.6f, kLidComes = 1.2f, kLidLands = 1.9f;
    Clip arrival(2);
    arrival.On("Dishes").With(SlideOut({0, -500}));
    arrival.On("JarShadow").Show({{0, true}, {kBaseComes, false}});
    arrival.On("Base").Show({{0, true}}).With(SlideIn({0, -520}, 0.6f), kBaseComes);
    arrival.On("Jar/Lid")
        .Show({{0, true}})
        .Shift({{kLidComes, {0, 700}}, {kLidLands, {0, 0}, Ease::OutBounce}});
    arrival.On("Jar/Ceiling").Show({{0, true}});
    return arrival.Call(kBaseComes, Sounding("common/slide")).Call(kLidComes + 0.25f, Sounding("common/pop"));
}

/// Arrows round the crank, and a hand that circles it until the player takes over.
Node TurningHint(Node canvas, Node crank) {
    const Node hint = canvas.Group("TutorialRotate").At(kCrankPlace).Alpha(0);
    hint.Picture("Arrows", "slushy/mix/turn_hint").Plays(Spin(4));
    // The arm carries the hand round a circle of radius 85 in 2 s. "Upright" turns the other way
    // in the same time, so the hand itself does not tilt.
    const Node arm = hint.Group("Arm").Plays(Spin(2));
    Hand(arm.Group("Upright").At(0, -85).Plays(Spin(2, 360)), "Hand");
    hint.Animate().State("Hidden").State("ShowCircle", FadeIn());
    // A press takes away the hand but leaves the arrows. While the crank is disabled it does
    // nothing, or an early touch would lose the hint. The BlenderHandle must already be on the
    // crank when this runs.
    crank.On(Gesture::Down, [arm, handle = Ref<BlenderHandle>(crank)](const PointerEvent&) {
        if (handle->enabled()) arm.Hidden();
    });
    return hint;
}

}  // namespace

void MixSlush(const Stage& stage) {
    const Node canvas = stage.canvas;
    MixSlushScene& scene = stage.camera.Add<MixSlushScene>();

    const Node blender = canvas.Group("Blender");
    blender.Picture("JarShadow", "slushy/shadow").At(0, -285).Scale(1.3f);
    const Node base = blender.Group("Base").At(0, -445).Hidden();
    base.Picture("Shadow", "slushy/shadow").At(0, -168).Scale(1.7f, 1);
    base.Picture("Picture", "slushy/mix/base");
    const Node crank = base.Picture("Handle", "slushy/mix/crank").At(0, 4).TakesHits(420);
    const Node jar = Jar(blender);
    const Node dishes = blender.Group("Dishes");
    for (const DishLook& look : {kFruitDish, kIceDish}) Dish(dishes, look, jar);
    blender.Animate().State("Default").State("ShowBlenderBase", BaseArriving());
    canvas.Group("ActiveItemHolder");

    BlenderHandle& handle = crank.Add<BlenderHandle>();
    handle.SetEnabled(false);
    handle.ContentHoder = jar["ContentHolder"];
    handle.imgSlush = scene.imgSlush = jar["Inside/Slush"];
    handle.animMotor = jar;

    scene.animBlender = blender;
    scene.blenderHandle = handle;
    scene.animTutorialRotate = TurningHint(canvas, crank);
    scene.psLevelCompleted = Celebration(canvas).Hidden();
    scene.PopupAreYouSure = HomePrompt(stage, scene);
    // The ice is hinted first. The dishes' places serve as canvas places because "Blender" and
    // "Dishes" both stay at the origin.
    Hints<Tutorial1>(canvas, {{kIceDish.place(), kIceDish.pouringPlace()},
                              {kFruitDish.place(), kFruitDish.pouringPlace()}});
}

}  // namespace playhouse::slushy
