/*
 * Builds the three menus in which the player picks a shape, a stick and a flavour, and the jar
 * that the flavour menu shares with the machine. ChoiceMenus adds the menus one after another, and
 * they leave their root nodes in scene.AnimMiniGames and their items in lists on the scene, in the
 * order of their numbers. Tiles hand Gameplay a number counted from one, while the tables and
 * picture sheets here are indexed from zero. A stick or flavour item rests in Default until its
 * trigger plays the Selected clip.
 */
#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/common/palette.h"
#include "content/cotton/scenes/parts.h"

namespace playhouse::cotton {
namespace {

struct Flavor {
    const char* name;
    // Tints the grains that spring from the jar; the cream, label and lid have pictures of their
    // own.
    std::uint32_t sugar;
};

// The position in this table is also the frame in the sheets of sugars, labels and lids, so a new
// flavour must take the same place in all of them. The twelve entries fill the menu's grid of
// three by four.
constexpr Flavor kFlavors[] = {
    {"Strawberry", 0xFF9CC8}, {"Blueberry", 0x8CCFFF}, {"Lemon", 0xFFEE7A}, {"Rainbow", 0xFFFFFF},
    {"Grape", 0xC29CFF},      {"Orange", 0xFFB866},    {"Mint", 0x8CF0D6},  {"Cherry", 0xFF7085},
    {"Apple", 0xB6EE6E},      {"Chocolate", 0xCF9670}, {"Melon", 0xFF9F94}, {"Banana", 0xFFE9B8},
};
// The length of this table sets how many cards are made. Four fill the grid of two by two, and
// each index is also a frame in the sheets of cards, cotton and sheen.
constexpr std::uint32_t kShapeTints[] = {0x8CCFFF, 0xFF9CC8, 0xC29CFF, 0xFFB866};
constexpr int kSticks = 12;
// The resting scale and the first key of the Selected clip both use this, so the jar does not jump
// when the clip begins. kStickScale does the same for the sticks.
constexpr float kJarScale = 0.76f;
constexpr float kStickScale = 0.9f;

void ShapeMenu(Node parent, Gameplay& scene) {
    constexpr float kIconScale = 1.35f, kStagger = 0.12f;
    const Node cards = parent.Layer("ShapeMenu").Group("Shapes").At(0, -10);
    // The last of four cards starts at 3 * 0.12 = 0.36 seconds, and the clip allows 0.48 beyond
    // one pop-in, so that card has time to finish.
    Clip arrival(kPopInSeconds + std::ssize(kShapeTints) * kStagger);
    for (int shape = 0; shape < std::ssize(kShapeTints); ++shape) {
        const Node card = cards.Button(fmt::format("Shape{}", shape + 1), {"cotton/menus/shape_cards", shape})
                              .At(GridCell(shape, {2, 2, {370, 480}}))
                              .OnClick(scene, &Gameplay::ButtonChooseShapeClicked, shape + 1);
        arrival.On(card).With(PopIn(), shape * kStagger);

        // The holder enlarges by 1.35 and Look shrinks by the same factor, so the candy appears at
        // its plain size here. The icon between them, which the scene keeps, has a scale of one
        // within the enlarged holder.
        const Node icon = card.Group("ShapeHolder1").Scale(kIconScale).Group("ShapeIcon");
        // The second argument runs 2.4, 2.7, 3.0, 3.3 over the cards, so that they do not sway in
        // step.
        const Node look = icon.Group("Look").Scale(1 / kIconScale).Plays(Sway(3, 2.4f + 0.3f * shape));
        look.Picture("Stick", {"cotton/candy/sticks", 0}).At(0, -62).Scale(0.46f);
        look.Picture("Cotton", {"cotton/candy/plain", shape})
            .At(0, 42)
            .Scale(0.52f)
            .Tint(Rgb(kShapeTints[shape]))
            .Picture("Sheen", {"cotton/candy/sheen", shape});
        scene.shapeIcons.push_back(icon);
    }
    cards.Animate().State("ChooseShapeScreenArrival", arrival);
    scene.AnimMiniGames[Gameplay::kShapes] = cards;
}

/// It slides in over the menu before, when shown.
Node Stall(Node parent, const std::string& name, Sprite picture) {
    // The caller gets the inner group, which has the entrance, and not the hidden layer around it.
    // Whoever needs the layer must look it up by name, as FlavorMenu does.
    const Node shelves =
        parent.Layer(name + "Menu").Hidden().Group(name + "s").Plays(SlideIn({850, 0}, 0.7f));
    // Takes hits so that a tap between two items stops at the stall and does not reach the menu
    // beneath.
    shelves.Picture("Stall", std::move(picture)).At(0, -75).TakesHits();
    return shelves;
}

/// After the item's look, as on a tile.
void LockBadges(Node item, Vec2 place) {
    // Both badges share one place and start hidden, so showing one means leaving the other hidden.
    item.Picture("VideoBadge", "common/badge/video").At(place).Hidden();
    item.Picture("GemBadge", "common/badge/gem").At(place).Hidden();
}

// Swells to 1.05, rocks eight degrees to either side, then grows to 1.7 while it twirls. The last
// turn ends at -372, one full round and twelve degrees more, so the stick comes to rest slightly
// tilted.
Clip StickSelected() {
    Clip twirl(2.4f);
    twirl.On("Look").Scale({{0, kStickScale}, {0.3f, 1.05f, Ease::OutBack}, {1, 1.05f}, {2, 1.7f}});
    twirl.Turn({{0, 0}, {0.2f, 8}, {0.5f, -8}, {0.8f, 0}, {1.2f, 0}, {2.4f, -372, Ease::Out}});
    return twirl.On("Look/Glow").With(FadeIn());
}

void StickMenu(Node parent, Gameplay& scene) {
    const Node shelves = Stall(parent, "Stick", "cotton/menus/stick_stall");
    for (int stick = 0; stick < kSticks; ++stick) {
        // The touch area itself stays still; the clip moves the Look inside the Item group, so the
        // place to tap does not twirl along with the picture.
        const Node item = shelves.TouchArea(fmt::format("Stick{}", stick + 1), {112, 470})
                              .At(GridCell(stick, {6, 2, {114, 514}}) + Vec2{0, -107})
                              .OnClick(scene, &Gameplay::ButtonChooseStickClicked, stick + 1)
                              .Group("Item");
        const Node look = item.Group("Look").Scale(kStickScale);
        // Added before the stick's picture so that it lies behind it, and clear until the Selected
        // clip fades it in.
        look.Picture("Glow", "cotton/menus/stick_glow").Tint(kClearWhite);
        look.Picture("Picture", {"cotton/candy/sticks", stick});
        LockBadges(item, {0, 60});
        item.Animate()
            .State("Default")
            .State("Selected", StickSelected())
            .When(Triggered("tStickSelected"), "Selected");
        scene.stickItems.push_back(item);
    }
    scene.AnimMiniGames[Gameplay::kSticks] = shelves;
}

// The lid leaves at 2.2 seconds, once the jar has finished growing, and is back on at 6.0, just
// before the clip ends at 6.2. Lid and particles are looked up while the clip is being built, so
// the jar must be complete by then.
Clip FlavorSelected(Node jar) {
    constexpr float kLidOff = 2.2f, kLidOn = 5.6f;
    Clip show(6.2f);
    show.On(jar).Scale({{0, kJarScale}, {0.3f, 0.9f, Ease::OutBack}, {1, 0.9f}, {2, 1.7f}});
    show.Turn({{0, 0}, {0.2f, 8}, {0.5f, -8}, {0.8f, 0}});
    show.On(jar["Lid"])
        .Shift({{kLidOff, {0, 0}},
                {kLidOff + 0.4f, {130, 90}, Ease::OutBack},
                {kLidOn, {130, 100}},
                {kLidOn + 0.4f, {0, 0}}})
        .Turn({{kLidOff, 0}, {kLidOff + 0.4f, -30}, {kLidOn, -24}, {kLidOn + 0.4f, 0}});
    return show.Call(kLidOff, Sounding("common/pop")).Call(kLidOff + 0.1f, Bursting(jar["Particle System"]));
}

void FlavorMenu(Node parent, Gameplay& scene) {
    const Node shelves = Stall(parent, "Flavor", "cotton/menus/flavour_stall");
    for (int flavor = 0; flavor < std::ssize(kFlavors); ++flavor) {
        const Node item = shelves.TouchArea(fmt::format("Flavor{}", flavor + 1), {200, 240})
                              .At(GridCell(flavor, {3, 4, {225, 256}}) + Vec2{0, -122})
                              .OnClick(scene, &Gameplay::ButtonChooseFlavorClicked, flavor + 1)
                              .Group("Item");
        const Node jar = Jar(item, "Look", flavor).Scale(kJarScale);
        LockBadges(item, {66, 66});
        item.Animate()
            .State("Default")
            .State("Selected", FlavorSelected(jar))
            .When(Triggered("tFlavorSelected"), "Selected");
        scene.flavorItems.push_back(item);
    }
    // The way out is animated on the layer, because the shelves inside it already play their own
    // way in.
    parent["FlavorMenu"]
        .Animate()
        .State("Default")
        .State("Hide", SlideOut({-850, 0}, 0.8f))
        .When(Triggered("tHideGame"), "Hide");
    scene.AnimMiniGames[Gameplay::kFlavors] = shelves;
}

}  // namespace

// A looping fountain from the jar's neck. A grain thrown straight up at 300 loses 900 a second, so
// it turns after a third of a second, 50 up, and spends the rest of its life falling.
Emitter SugarGrains() {
    return {.sprites = {"cotton/particles/grain"},
            .rate = 60,
            .loop = true,
            .area = {40, 10},
            .life = {0.7f, 1.1f},
            .direction = {70, 110},
            .speed = {200, 380},
            .size = {12, 22},
            .spin = {-200, 200},
            .gravity = {0, -900}};
}

// Takes the flavour counted from zero and uses it unchecked as an index, so it must lie within
// kFlavors. The names of the children are relied on elsewhere: the clips and the machine find the
// lid, cream, label, text and particles by them.
Node Jar(Node parent, std::string name, int flavor) {
    const Node jar = parent.Group(std::move(name));
    jar.Picture("Back", "cotton/jar/back");
    jar.Picture("FlavorCream", {"cotton/jar/sugars", flavor});
    jar.Picture("Glass", "cotton/jar/glass");
    jar.Picture("Label", {"cotton/jar/labels", flavor}).At(0, -36);
    // Players cannot read: the badge's picture names the flavour, and the name stays for the machine to copy.
    jar.Group("Text").At(0, -84).Label("Text 1", kFlavors[flavor].name, 21, kPlum).Undrawn();
    jar.Picture("Lid", {"cotton/jar/lids", flavor}).At(0, 128);

    // The rainbow's number counts from one, hence the + 1 in the comparison. Its grains take their
    // colours from a list, and the tint from the table is still applied.
    Emitter fountain = SugarGrains();
    if (flavor + 1 == GameDataFlower::kRainbowFlavor)
        fountain.colors = {kBerry, kSunshine, kLime, kSky, kGrape};
    jar.Particles("Particle System", fountain).At(0, 116).Tint(Rgb(kFlavors[flavor].sugar));
    return jar;
}

void ChoiceMenus(Node parent, Gameplay& scene) {
    ShapeMenu(parent, scene);
    StickMenu(parent, scene);
    FlavorMenu(parent, scene);
    // Comes after the menus and before the holder, so that the wash covers the menus but not an
    // item placed in the holder.
    scene.Vignete = parent.Wash("Vignete", kDim).Alpha(0).Hidden();
    scene.SelectedItemHolder = parent.Layer("SelectedItemHolder").Alpha(1);
    scene.ParticlesSelectShape = parent.Particles("ParticlesSelectShape", Twinkles({560, 640}, 22)).Hidden();
}

}  // namespace playhouse::cotton
