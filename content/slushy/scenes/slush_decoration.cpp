/*
 * Builds the stage where a filled cup gets its toppings, lid and straw. The slush is made twice,
 * on the cup and in the photo studio, and the scene holds both copies with their toppings'
 * holders. Cup comes first, because the straws need nodes that it makes; the toppings' menu and
 * the box of straws each slide in and out by states of their own. The clips for the cup's arrival,
 * its lid and the finish are states of the cup's animator.
 */
#include "content/common/effects.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/common/trays.h"
#include "content/slushy/scenes/cup.h"
#include "content/slushy/scenes/scenes.h"
#include "games/slushy/slush_decoration_scene.h"

namespace playhouse::slushy {
namespace {

using Scene = SlushDecorationScene;

constexpr Vec2 kCupPlace{0, -134};
constexpr Vec2 kStrawTip{0, -370};
/// None stands in line with the hole, or it would go in at a touch.
constexpr std::array kStrawXs{-335.f, -215.f, -90.f, 90.f, 212.f, 334.f};
constexpr float kStrawY = -750;

/// The slush and the holder of its toppings, which is returned.
Node ToppedSlush(Node window) {
    // The heap goes into the holder itself, so toppings added to the holder later come after it
    // and lie on top. Both copies of the slush are built here, which keeps them alike.
    PouredSlush(window);
    const Node holder = window.Group("Toppings");
    SlushHeap(holder, SlushyData().SlushLastUsedColor);
    return holder;
}

Clip LidDropping(Node lid, Node stars) {
    // A standard bounce first touches down 4/11 of the way through: 0.9 * 0.364 = 0.33 s, where
    // the switch sounds. The stars wait until the lid has settled at 0.9 s.
    return Clip(1.4f)
        .On(lid)
        .Show({{0, true}})
        .Shift({{0, {0, 700}}, {0.9f, {0, 0}, Ease::OutBounce}})
        .Call(0.33f, Sounding("common/switch"))
        .Call(0.9f, Bursting(stars));
}

Node Cup(const Stage& stage, Scene& scene) {
    const Node cup = CupOnCoaster(stage.canvas, kCupPlace);
    StrawInCup(cup);
    scene.decorationsHolder = ToppedSlush(SlushWindow(cup));
    scene.SlushImage = cup["SlushMask/Slush"];
    scene.CupImage = CupFront(cup);
    const Node lid = CupLid(cup).Hidden();
    const Node stars = cup.Particles("Stars", StarBurst()).At(0, 300);
    // Reaches above the cup's sides to a peak at y 390, so it takes in the heap as well. As a
    // trigger it notices what touches it without pushing it away.
    cup.Group("CupCollider2D")
        .Trigger(PolygonShape{{{-115, -200},
                               {115, -200},
                               {160, 210},
                               {140, 300},
                               {75, 365},
                               {0, 390},
                               {-75, 365},
                               {-140, 300},
                               {-160, 210}}});
    scene.animCup = cup.Animate()
                        .State("Waiting", CupWaiting())
                        .State("ShowCup2", CupArriving().Call(0, Sounding("slushy/show_cup")))
                        .State("CupClose", LidDropping(lid, stars))
                        .State("CupFinishDecorating", CupHopping().Call(0.3f, Bursting(stars)));

    // The studio's copy has a window of the same kind, moved to the middle of its picture. The
    // path is "Slush" here and "SlushMask/Slush" on the cup, because this node is the window
    // itself.
    const Node copy = SlushWindow(*PhotoStudio(stage, kSlushWindowSize).SC_CupImageRect).At(0, 0);
    scene.decorationsHolderCapture = ToppedSlush(copy);
    scene.SlushImageCapture = copy["Slush"];
    scene.toppingArrival = PopIn();
    return cup;
}

void ToppingsMenu(const Stage& stage, Scene& scene) {
    const Node bottom = stage.menus.Layer("BottomMenu");
    scene.animBottomMenu = bottom.Animate().State("Shown").State("Hide", SlideOut({0, -420}));
    const auto tab = [&](std::string name, int cell, float x) {
        return Tile(bottom, std::move(name), Sprite("slushy/toppings/tabs", cell)).At(x, -420).Scale(0.85f);
    };
    tab("ButtonFruit", 0, -320).OnClick(scene, &Scene::ButtonDecorateFruit);
    tab("ButtonCandy", 1, 320).OnClick(scene, &Scene::ButtonDecorateCandy);

    const Node tray = Tray(bottom, "SelectDecorationMenu");
    SelectDecorationMenu& menu = tray.Add<SelectDecorationMenu>();
    menu.fruits = Sheet("slushy/toppings/fruits", GameData::kToppingCount);
    menu.candies = Sheet("slushy/toppings/candies", GameData::kToppingCount);

    const ScrollingTiles row = TileRow(tray);
    // At this pace a held arrow moves the row by a whole window's width in about 2.9 s.
    row.arrows.pace = ArrowScroller::WidthsASecond(0.35f);
    row.arrows.glides = true;
    row.arrows.onPress = [] { PlaySound(&SoundManager::ButtonClick2); };
    // Buttons count from 1 and the sheet from 0, so "Button1" shows fruits[0] and passes 1 to the
    // menu. One set of buttons is made, with the fruits' pictures, though the menu holds two
    // sheets.
    for (int number = 1; number <= GameData::kToppingCount; ++number) {
        Tile(row.content, fmt::format("Button{}", number), menu.fruits[number - 1])
            .OnClick(menu, &SelectDecorationMenu::MenuButtonClick, number);
    }
    menu.content = row.content;

    // Each kind is shown from its beginning, where the free toppings are.
    constexpr Vec2 kBelowScreen{0, -220};
    // Called at the first moment of "ShowMenu", while the row is still below the screen, so the
    // jump back to the beginning is not seen.
    const auto rewind = [window = row.window] { window.Get<ScrollView>().SetHorizontalPosition(0); };
    menu.animMenu =
        row.window.Animate()
            .State("Waiting", Parked(kBelowScreen))
            .State("ShowMenu", SlideIn(kBelowScreen).Call(0, rewind).Call(0, Sounding("common/slide")))
            .State("HideMenu", SlideOut(kBelowScreen));
    scene.decorationsMenu = menu;
}

/// The box of straws. Returns the carrier, which is dragged out from behind its front.
Node StrawPanel(const Stage& stage, Scene& scene) {
    const Node panel = stage.canvas.Layer("StrawPanel").Hidden();
    for (int kind = 0; kind < std::ssize(kStrawXs); ++kind) {
        panel.Picture(fmt::format("Straw{}", kind + 1), Sprite("slushy/cup/straws", kind))
            .At(kStrawXs[kind], kStrawY)
            .Trigger(BoxShape{.size = {120, 330}, .centre = {0, 230}})
            .Group("Tip")
            .At(kStrawTip);
    }
    // Made after the straws and before the box, so that the box covers its lower end. It stays
    // undrawn here and starts with the first straw's picture.
    const Node carrier = panel.Picture("Carrier", Sprite("slushy/cup/straws", 0)).Undrawn();
    panel.Picture("Box", "slushy/cup/straw_box").At(0, -630);

    constexpr Vec2 kBelowScreen{0, -400};
    scene.animStrawCup = panel.Animate()
                             .State("Show", SlideIn(kBelowScreen).Call(0, Sounding("common/slide")))
                             .State("Hide", SlideOut(kBelowScreen));
    return carrier;
}

void Straws(const Stage& stage, Scene& scene, Node cup, Node next) {
    const Node carrier = StrawPanel(stage, scene);
    Straw& straw = carrier.Add<Straw>();
    straw.testPoint = carrier.Group("TestPoint");
    straw.TopLimitMove = carrier.Group("TopLimit").At(-kStrawTip);
    straw.strawCup = cup["StrawCup"].Undrawn();
    // The point where the tip ends up: 370 below the place of the straw that already stands
    // undrawn in the cup. Both lookups rely on Cup having made "StrawCup".
    straw.TargetPoint = cup.Group("TargetPoint").At(cup["StrawCup"]->anchoredPosition + kStrawTip);
    straw.BottomMenu = stage.top;
    straw.ButtonNext = next;

    const Node splash =
        cup.Picture("Splash", "slushy/cup/splash").At(0, 490).Tint(SlushyData().SlushLastUsedColor);
    // At rest the splash is scaled to nothing. "splash" pops it up and starts to fade it after 0.3
    // s.
    straw.animSplashCup =
        splash.Animate().State("Dry", Clip().Scale({{0, 0}})).State("splash", PopIn().With(FadeOut(), 0.3f));
    scene.straw = straw;
}

}  // namespace

void SlushDecoration(const Stage& stage) {
    Scene& scene = stage.camera.Add<Scene>();
    const Node cup = Cup(stage, scene);
    ToppingsMenu(stage, scene);
    Straws(stage, scene, cup, NextButton(stage.top).OnClick(scene, &Scene::ButtonNextClicked));
    scene.psLevelCompleted = Celebration(stage.canvas);

    scene.PopupAreYouSure = HomePrompt(stage, scene);
    GemCounter(stage.top);
    // One hint each for the tray, the cup and the straws. The first hand is flipped upside down.
    // The last starts at the second straw, at y -450, which is inside that straw's trigger of -685
    // to -355.
    Hints<Tutorial1>(stage.canvas, {{.from = kTrayPlace + Vec2{-212, 0}, .scale = {1, -1}},
                                    {.from = kCupPlace + Vec2{0, 280}},
                                    {.from = {kStrawXs[1], -450}, .to = {0, 420}}});
}

}  // namespace playhouse::slushy
