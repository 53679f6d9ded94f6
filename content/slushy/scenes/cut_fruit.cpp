/*
 * Builds the scene where a fruit is sliced, with a group for each flavor that holds its body, its
 * hidden slices and two knife markers for each stroke. The clips tie these together: "cut1" swaps
 * the body to the next cell of its sheet, shortens the shadow, bursts the juice and topples the
 * first slice onto the pile, and the later states do the same for their own strokes. The board
 * receives the knife and the places for the fruit to be cut and hidden.
 */
#include "content/common/effects.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/slushy/scenes/scenes.h"
#include "games/slushy/refill/cut_fruit_scene.h"

namespace playhouse::slushy {
namespace {

/// Where the knife goes through a fruit, and how wide the slice is that falls off.
struct Cut {
    // The place is measured from the middle of the fruit. The diameter sets the scale of the
    // slice, and the last one also sets how low the shadow lies.
    float x, diameter;
};

/// Its sheet shows it whole, and then as each cut leaves it.
struct FruitLook {
    // Doubles as the name of the fruit's sheet under "slushy/fruit/" and of its node.
    std::string_view name;
    Color juice;
    // Cuts run from right to left, and the sheet needs one cell more than there are cuts.
    // Strawberry has three cuts, so it uses cells 0 to 3. The list must not be empty, since its
    // front and back are read.
    std::vector<Cut> cuts;
};

// The row number is the flavor, and it also picks the cell in the shared sheet of slices. There
// must be a row for each flavor up to kFlavorCount, in the same order as that sheet.
const FruitLook kFruits[] = {
    {"strawberry", Rgb(0xFF4F8B), {{88, 152}, {38, 202}, {-12, 232}}},
    {"orange", Rgb(0xFF9420), {{75, 204}, {20, 244}, {-35, 240}}},
    {"watermelon", Rgb(0xFF4A4A), {{105, 216}, {35, 266}, {-35, 266}}},
    {"blueberry", Rgb(0x3C96F5), {{52, 158}, {4, 184}}},
    {"pineapple", Rgb(0xFFD21F), {{128, 196}, {76, 222}, {24, 222}}},
    {"plum", Rgb(0x9A5CEE), {{46, 176}, {-12, 191}}},
    {"kiwi", Rgb(0x6BD133), {{56, 172}, {-6, 188}}},
    {"banana", Rgb(0xFFE9A0), {{105, 98}, {45, 109}, {-15, 112}}},
    {"apple", Rgb(0xFFF3C4), {{75, 203}, {20, 238}, {-35, 227}}},
    {"dragon_fruit", Rgb(0xE94FE0), {{85, 180}, {25, 216}, {-35, 221}}},
};

constexpr Vec2 kBoard{-100, -230};
constexpr float kSliceArtDiameter = 190;
// Of the knife's centre, from the place of a cut.
constexpr Vec2 kKnifeUp{42, 410};
constexpr Vec2 kKnifeDown{42, 120};

Emitter Juice(Color color) {
    return {.sprites = {"common/particle/drop", "common/particle/dot"},
            .colors = {color, color, kWhite},
            .burst = 18,
            .area = {20, 140},
            .life = {0.4f, 0.7f},
            .direction = {10, 150},
            .speed = {250, 620},
            .size = {18, 36},
            .gravity = {0, -1700},
            .fadeIn = 0};
}

/// A slice comes away edge on, hops, and flops onto the pile.
Clip Topple(Cut cut, int stroke) {
    constexpr float kTop = 0.18f, kLands = 0.45f, kEnd = 0.7f;
    // The slices share one drawn size and are scaled to their cut. The first strawberry slice is
    // 152 / 190 = 0.8 of the art.
    const float size = cut.diameter / kSliceArtDiameter;
    const Vec2 from{cut.x + 24, 0};
    // Each slice lands 55 further left and 10 higher than the one before: the first at (345, -60),
    // the third at (235, -40).
    const Vec2 pile = Vec2{400, -70} + static_cast<float>(stroke) * Vec2{-55, 10};
    return Clip(kEnd)
        .Show({{0, true}})
        .Move({{0, from}, {kTop, Lerp(from, pile, 0.45f) + Vec2{0, 80}, Ease::Out}, {kLands, pile, Ease::In}})
        .Turn({{0, 0}, {kTop, -22}, {kLands, 0}})
        .Stretch({{0, Vec2{0.36f, 1} * size},
                  {kLands, Vec2{1.06f, 0.78f} * size},
                  {kEnd, Vec2{1, 0.87f} * size, Ease::OutBack}});
}

/// Shows one cell of the fruit's sheet, with a shadow that reaches as far as the fruit does.
Clip Remainder(Sprite picture, float rightEnd) {
    // The left end is the same for all fruits, and only the right end moves with the cuts. A whole
    // strawberry ends at 88 + 80 = 168, so its shadow is 338 wide with its middle at -1.
    constexpr float kLeftEnd = -170;
    Clip remainder;
    remainder.On("Body/Picture").Swap({{0, picture}});
    remainder.On("Body/Shadow")
        .Shift({{0, {(kLeftEnd + rightEnd) / 2, 0}}})
        .Resize({{0, {rightEnd - kLeftEnd, 70}}});
    return remainder;
}

Node Fruit(Node parent, int flavor) {
    const FruitLook& look = kFruits[flavor];
    const std::string sheet = fmt::format("slushy/fruit/{}", look.name);
    const Node fruit = parent.Group(std::string(look.name)).At(-700, kBoard.y).Hidden();
    const Node body = fruit.Group("Body");
    body.Picture("Shadow", "slushy/shadow").At(0, -look.cuts.back().diameter / 2);
    body.Picture("Picture", {sheet, 0});

    // The default state also hides the slices, so going back to it undoes what the cuts have
    // shown.
    Clip whole = Remainder({sheet, 0}, look.cuts.front().x + 80);
    for (std::size_t n = 1; n <= look.cuts.size(); ++n)
        whole.On(fmt::format("Slice{}", n)).Show({{0, false}});
    Animator& animator = fruit.Animate().State("Default", whole);

    // Strokes count from 1, so stroke 1 reads cuts[0] but shows cell 1 of the sheet, which is the
    // fruit after that cut.
    for (int stroke = 1; stroke <= std::ssize(look.cuts); ++stroke) {
        const Cut cut = look.cuts[stroke - 1];
        const Vec2 place{cut.x, 0};
        const Node slice =
            fruit.Picture(fmt::format("Slice{}", stroke), {"slushy/fruit/slices", flavor}).Hidden();
        fruit.Group(fmt::format("KnifeStartPos{}", stroke)).At(place + kKnifeUp);
        const Node end = fruit.Group(fmt::format("KnifeEndPos{}", stroke)).At(place + kKnifeDown);
        // The end marker is raised by kKnifeDown, and taking that away again puts the juice at the
        // cut itself.
        const Node juice = end.Particles("Juice", Juice(look.juice)).At(-kKnifeDown);

        Clip falling = Remainder({sheet, stroke}, cut.x + 70);
        falling.On("Body/Picture").With(Squash(0.3f)).Call(0, Bursting(juice));
        falling.On(slice).With(Topple(cut, stroke));
        animator.State(fmt::format("cut{}", stroke), falling);
    }
    return fruit;
}

Node KnifeWithFace(Node canvas) {
    // Far wider than the blade, and down over the fruit, so that any stroke nearby takes it along.
    const Node knife = canvas.Group("KnifeHolder").TouchArea("Knife", {360, 760}).At(700, 300).With<Knife>();
    // The touch area is what moves, and the picture is its child, so the wobble does not disturb
    // the area's own place.
    WobblesWhenTouched(knife, knife.Picture("Picture", "slushy/fruit/knife"));
    return knife;
}

}  // namespace

void CutFruit(const Stage& stage) {
    const Node canvas = stage.canvas;
    CutFruitScene& scene = stage.camera.Add<CutFruitScene>();

    const Node fruits = canvas.Group("Fruits");
    // Fruits are pushed in flavor order, so a flavor is also an index into this list.
    for (int flavor = 0; flavor < GameData::kFlavorCount; ++flavor)
        scene.Fruits.push_back(Fruit(fruits, flavor));

    CuttingBoard& board = fruits.Add<CuttingBoard>();
    board.knife = KnifeWithFace(canvas);
    board.fruitCutPosition = canvas.Group("FruitCutPosition").At(kBoard);
    board.fruitHidePosition = canvas.Group("FruitHidePosition").At(700, kBoard.y);
    scene.board = board;

    scene.PopupAreYouSure = HomePrompt(stage, scene);
    // The hint runs along the first cut of the fruit now being refilled, using the same offsets as
    // its knife markers. RefillFlavor must give a valid row of kFruits here.
    const Vec2 firstCut = kBoard + Vec2{kFruits[RefillFlavor()].cuts.front().x, 0};
    Hints<Tutorial1>(canvas, {{firstCut + kKnifeUp, firstCut + kKnifeDown}});
}

}  // namespace playhouse::slushy
