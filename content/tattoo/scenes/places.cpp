// The choice of a body place, the whole-body view, and the picture of a finished tattoo.

#include "content/common/effects.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/tattoo/scenes/cast.h"
#include "content/tattoo/scenes/scenes.h"
#include "games/tattoo/select_location.h"
#include "games/tattoo/tattoo_game_data.h"
#include "games/tattoo/tattoo_picture.h"

namespace playhouse::tattoo {
namespace {

// Where a tattoo sits on a full figure and the side of its square, relative to the body part it is
// attached to.
struct OnFigure {
    Vec2 centre;
    float size;
};

// A place's index in `kBodyPlaces` also picks its picture, its locator cell and its panel, so
// reordering the table means reordering those too.
struct BodyPlace {
    std::string_view name;
    // Measured on the picture at full size; `Framed` multiplies it by the picture's scale.
    Vec2 inPicture;
    const char* bodyPart;  ///< What it moves with in the whole-body view.
    OnFigure woman, man;
    float turn;
    /// On the whole body a tattoo is small, so a bubble that points at it shows it again.
    const char* side;
    Vec2 bubble;
    float bubbleTurn;
};

// clang-format off
constexpr std::array<BodyPlace, 4> kBodyPlaces{{
    {"upper_arm", {32, 2},    "Figure",              {{126, -296}, 38},  {{143, -297}, 45},  19,  "Front", {292, 250},   -42},
    {"hand",      {41, -106}, "Figure",              {{272, -136}, 32},  {{289, -132}, 36},  -15, "Back",  {300, -80},   178},
    {"calf",      {45, 62},   "Figure",              {{-56, -748}, 49},  {{-60, -748}, 54},  0,   "Back",  {-250, -300}, 66},
    {"forearm",   {0, -148},  "Figure/Shoulder/Arm", {{-233, -268}, 40}, {{-249, -268}, 46}, 24,  "Front", {-262, -150}, 188},
}};
// clang-format on

constexpr Vec2 kFacePlace{0, 380};

// Pictures are grouped by sitter, with places in table order inside each group, so the index is
// sitter * 4 + place. The calf of the second sitter, for example, is 1 * 4 + 2 = 6.
std::vector<Sprite> PlacePictures() {
    std::vector<Sprite> pictures;
    for (const Sitter& sitter : kSitters) {
        for (const BodyPlace& place : kBodyPlaces)
            pictures.emplace_back(fmt::format("tattoo/places/{}_{}", sitter.name, place.name));
    }
    return pictures;
}

/// With no done mark yet. `scale` is that of the picture, and `tattooSize` is before the rules scale it.
PlacePanel Framed(Node panel, int place, Sprite frame, float scale, float tattooSize) {
    panel.Animate().State("Still").State("selected", Squash(0.6f));
    // Indexing by place alone takes the first sitter's picture. Only the picture is scaled; the
    // tattoo is its sibling, so its offset is scaled by hand on the next line. At 0.5 the hand's
    // {41, -106} becomes {20.5, -53}.
    const Node picture = panel.Picture("Picture", PlacePictures()[place]).Scale(scale);
    const Node tattoo = panel.RawPicture("Tattoo", Vec2{tattooSize}).At(scale * kBodyPlaces[place].inPicture);
    // The frame is added after the tattoo, keeping it later among the children. The empty last
    // field is the done mark, which callers fill in.
    return {panel, picture, panel.Picture("Frame", std::move(frame)), tattoo, {}};
}

// `place` counts from 0, while the node name and the number given to the controller count from 1:
// index 2 makes "Place3" and selects 3.
void PlaceButton(const Stage& stage, SelectLocation& scene, int place) {
    const Node button = stage.canvas.TouchArea(fmt::format("Place{}", place + 1), {340, 440})
                            .At(GridCell(place, {2, 2, {356, 475}}) + Vec2{0, -22});
    PlacePanel panel = Framed(button, place, scene.NormalFrame, 0.5f, 137);
    button.Picture("Locator", {"tattoo/places/locators", place}).At(-118, -176).Scale(0.85f);
    panel.doneMark = button.Picture("DoneMark", "tattoo/done_mark").At(135, 188).Scale(1.3f);
    button.OnClick(scene, &SelectLocation::SelectTattooLocation, place + 1)
        .OnClick(Bursting(button.Particles("Stars", StarBurst())));
    // The done mark must be set before this, because the list receives a copy of the panel. Panels
    // are added in table order.
    scene.Panels.push_back(panel);
}

/// Until a place is chosen, a hand taps the first that is bare.
void SuggestAPlace(const Stage& stage, SelectLocation& scene) {
    const Node hand = BusyHand(stage.canvas, "Suggestion");
    // Bareness is checked anew each frame, so the hand moves on or disappears as textures arrive.
    // `ButtonNext` is assigned only later in `PlaceChoice`, and is therefore read here when the
    // frame runs, not during building.
    stage.canvas.EachFrame([hand, &scene] {
        const auto bare = std::ranges::find_if(
            scene.Panels, [](const PlacePanel& panel) { return !panel.tattoo->texture; });
        hand->SetActive(bare != scene.Panels.end() && !scene.ButtonNext->activeSelf());
        // The hand is active only if a bare panel was found, so this test also keeps `bare` from
        // being dereferenced at the end of the list.
        if (hand->activeSelf()) hand->SetPosition(bare->tattoo->object().position());
    });
}

// Both sides of the chosen sitter are built at once, the back fully transparent, and each place is
// hung on the side and body part its table row names.
Node WholeBody(const Stage& stage, SelectLocation& scene) {
    const Sitter& sitter = kSitters.at(TattooData().selectedModel);
    const Node view = stage.canvas.Picture("WholeBody", "tattoo/places/stage").Hidden();
    scene.bodySides = {view.Group("Front").Alpha(1), view.Group("Back").Alpha(0)};
    // Both figures must be built before the loop below, which looks up `bodyPart` inside them. The
    // back gets only a "Figure" node, so a place on the back cannot name the shoulder or arm.
    Standing(view["Front"], sitter).At(kFacePlace);
    view["Back"].Group("Figure").At(kFacePlace).Picture("Picture", sitter.Part("back")).At(sitter.back);

    for (int n = 0; const BodyPlace& place : kBodyPlaces) {
        const Node side = view[place.side];
        const OnFigure& spot = sitter.man ? place.man : place.woman;
        const Node skin =
            side[place.bodyPart].Group(std::string(place.name)).At(spot.centre).Turn(place.turn);
        // Each place adds two entries with the same index, one on the skin and one in the bubble,
        // giving 0, 0, 1, 1 and so on. `n` advances only with the second.
        scene.bodyTattoos.push_back({n, skin.RawPicture("Tattoo", Vec2{spot.size})});

        const Node bubble = side.Picture("Bubble", "tattoo/places/bubble").At(place.bubble).Tint(sitter.skin);
        scene.bodyTattoos.push_back({n++, bubble.Plays(Bob(8)).RawPicture("Tattoo", Vec2{108})});
        // Turning the group carries the ring round the bubble's centre. At 178 degrees its offset
        // of (0, -18) ends up close to (0, 18).
        bubble.Group("Tail").Turn(place.bubbleTurn).Picture("Ring", "tattoo/places/bubble_ring").At(0, -18);
    }

    view.Particles("Twinkles", Twinkles({700, 1100}));
    view.Plays(Clip(0.7f).Call(0.6f, Bursting(Celebration(view))).Call(0.6f, Sounding("common/celebration")));
    return view;
}

// "Waiting" keeps the tick at scale 0, so it is invisible without being inactive. "Checked" spins
// it in from 200 degrees while the confetti bursts, then passes to "Proud", which sways.
Node Rosette(Node panel, Node confetti) {
    const Node tick = panel.Picture("Tick", "tattoo/picture/tick").At(250, -380);
    tick.Animate()
        .State("Waiting", Clip().Scale({{0, 0}}))
        .State("Checked", PopIn(0.6f).Turn({{0, 200}, {0.6f, 0, Ease::Out}}).Call(0, Bursting(confetti)))
        .Then("Proud")
        .State("Proud", Sway(6));
    return tick;
}

}  // namespace

void PlaceChoice(const Stage& stage) {
    SelectLocation& scene = stage.camera.Add<SelectLocation>();
    scene.locationModels = PlacePictures();
    // Set before the buttons are built, because `PlaceButton` reads `NormalFrame` for each panel.
    scene.NormalFrame = "tattoo/places/frame";
    scene.FrameSelected = "tattoo/places/frame_selected";
    for (int place = 0; place < std::ssize(kBodyPlaces); ++place) PlaceButton(stage, scene, place);
    SuggestAPlace(stage, scene);
    scene.wholeBody = WholeBody(stage, scene);

    HomeButton(stage.top).OnClick(scene, &SelectLocation::ButtonHomeClicked);
    scene.ButtonNext = NextButton(stage.top).OnClick(scene, &SelectLocation::ButtonNextClicked);
    scene.ButtonFlipModel = stage.top.Button("ButtonFlipModel", "tattoo/places/flip_button")
                                .At(318, -600)
                                .Plays(Pulse())
                                .OnClick(scene, &SelectLocation::ButtonChangeSideClicked);
}

void FinishedPicture(const Stage& stage) {
    TattooPicture& scene = stage.camera.Add<TattooPicture>();
    scene.locationModels = PlacePictures();
    // One confetti node serves the ticks of all four panels.
    const Node confetti = Celebration(stage.menus);
    // All four panels stand at the same spot, at full scale, rather than in the grid of the choice
    // screen.
    for (int place = 0; place < std::ssize(kBodyPlaces); ++place) {
        const Node holder = stage.canvas.Group(fmt::format("Place{}", place + 1)).At(0, -10);
        scene.Panels.push_back(Framed(holder, place, "tattoo/picture/frame", 1, 240));
        scene.Panels.back().doneMark = Rosette(holder, confetti);
    }
    stage.canvas.Particles("Twinkles", Twinkles({700, 900}));

    HomeAndMoreGames(stage, scene);
    NextButton(stage.top).OnClick(scene, &TattooPicture::ButtonNextClicked);
}

}  // namespace playhouse::tattoo
