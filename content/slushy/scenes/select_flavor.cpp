/*
 * Builds the stage where a cup is filled from the strip of flavours, and the refill of an empty
 * flavour from the blender's jar. FillCup is the shared state: the cup asks it in each frame
 * whether slush is pouring, how full the cup is and in which colours, and sets its pictures to
 * match. The refill runs on clips instead: RefillJar makes the jar and returns its movements,
 * which FlavorStrip takes in, while Zoom brings the strip forward and back around them.
 */
#include "content/common/effects.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/slushy/scenes/cup.h"
#include "content/slushy/scenes/flavor_strip.h"
#include "content/slushy/scenes/scenes.h"
#include "framework/game/animation_events.h"
#include "games/slushy/fill_cup.h"
#include "games/slushy/select_flavor_scene.h"

namespace playhouse::slushy {
namespace {

/// Falls from its top, the object's place, for as long as its animator's "bPouring" holds.
Node Stream(Node parent, float length) {
    const Node stream = parent.Picture("Stream", "slushy/flavor/stream").Pivot(0.5f, 1).Size(56, length);
    // "Dry" narrows the stream to nothing, so "Falling" has to set the width back to 1 while it
    // fills the picture from the top down. "Flowing" then wavers between widths 1 and 0.8 until
    // "bPouring" goes off. Dry comes first, but its narrowing is not seen at the start, as the
    // fill is 0.
    stream.Filled(FillMethod::Downwards, 0)
        .Animate()
        .State("Dry", Clip(0.15f).Stretch({{0, {1, 1}}, {0.15f, {0, 1}}}))
        .State("Falling", Clip(0.15f).Fill({{0, 0}, {0.15f, 1, Ease::In}}).Stretch({{0, {1, 1}}}))
        .Then("Flowing")
        .State("Flowing", Clip(0.24f).Loop().Stretch({{0, {1, 1}}, {0.12f, {0.8f, 1}}, {0.24f, {1, 1}}}))
        .Add({.from = "Dry", .to = "Falling", .when = BoolIs("bPouring", true)})
        .When(BoolIs("bPouring", false), "Dry");
    return stream;
}

Node Splash(Node parent) {
    return parent.Picture("Splash", "slushy/cup/splash").Pivot(0.5f, 0.15f).Plays(Pulse(0.25f, 0.3f, 0.7f));
}

/// Keeps the stream, its splash and the heap in step with the pouring.
void ShowPouring(const FillCup& fill, Node cup) {
    constexpr float kEmptySurface = -330, kFullSurface = 110;
    cup["Stream"].Tint(fill.pouredColor()).Animate().SetBool("bPouring", fill.pouring());
    // The splash rides on the surface: a half full cup puts it at -110, midway between -330 and
    // 110. The stream, unlike the splash, is not switched off with the pouring, as it still has to
    // thin out.
    cup["SlushMask/Splash"]
        .Tint(fill.pouredColor())
        .At(0, Lerp(kEmptySurface, kFullSurface, fill.fullness()));
    cup["SlushMask/Splash"]->SetActive(fill.pouring());
    cup["SlushMask/Heap"].Tint(fill.topColor());
}

Node Cup(Node parent, FillCup& fill) {
    const Node cup = CupOnCoaster(parent, {0, -356}, 0.9f);
    Stream(cup, 600).At(0, 380);
    const Node window = SlushWindow(cup);
    Splash(window);
    fill.SlushyImage = PouredSlush(window);
    // Flat until "CupFull" raises it from this same scale. The white is a placeholder for the
    // colour that ShowPouring sets in each frame.
    const Node heap = SlushHeap(window, kWhite).Scale(1, 0);
    fill.CupFront = CupFront(cup);

    const Clip heapRising =
        Clip(0.6f).Stretch({{0, {1, 0}}, {0.6f, {1, 1}, Ease::OutBack}}).Call(0, Sounding("common/pop"));
    // The callback keeps a reference to the FillCup, so that component must live as long as the
    // cup does.
    cup.EachFrame([&fill, cup] { ShowPouring(fill, cup); })
        .Animate()
        .State("Waiting", CupWaiting())
        .State("ShowCup", CupArriving())
        .State("CupFull", Clip().With(Squash(), 0.7f).On(heap).With(heapRising));
    return cup;
}

/// The blender's jar, which comes to pour into an empty container. Returns its part of the refill.
Clip RefillJar(Node parent, FillCup& fill) {
    constexpr Vec2 kOffStage{620, 520}, kOverTank{84, 400};
    constexpr float kBegin = kRefillPourBegins, kEnd = kRefillPourEnds;

    const Node flow = parent.Group("RefillFlow").Hidden();
    // The stream is told to pour once and for all; what starts and stops it is the clip below,
    // which shows and hides the whole "RefillFlow".
    Stream(flow, 260).At(6, 300).Tint(SlushyData().selectedFlavorColor).Animate().SetBool("bPouring", true);
    fill.BlenderSplash = Splash(flow).At(6, 76);

    const Node jar = parent.Group("RefillJar").At(kOffStage).Scale(0.55f);
    jar.Picture("Back", "slushy/mix/jar_back");
    const Node slush = jar.Picture("Mask", "slushy/mix/jar_mask")
                           .Masks()
                           .Picture("Slush", "slushy/mix/jar_slush")
                           .At(0, -14);
    slush.Picture("Frost", "slushy/mix/jar_slush_frost");
    jar.Picture("Front", "slushy/mix/jar_front");
    fill.BlenderFill = slush;

    // The jar starts to turn at 0.6 s, before it stops over the tank at 0.8 s. The flow shows 0.1
    // s before the pouring begins and goes as it ends, and the jar waits 0.1 s more before it
    // leaves. Meanwhile the slush slides sideways behind its mask, which empties the jar.
    return Clip(kRefillSeconds)
        .On(jar)
        .Move({{0.2f, kOffStage},
               {0.8f, kOverTank, Ease::Out},
               {kEnd + 0.1f, kOverTank},
               {kEnd + 0.6f, kOffStage, Ease::In}})
        .Turn({{0.6f, 0}, {kBegin, 100}, {kEnd, 115}, {kEnd + 0.5f, 0}})
        .On(slush)
        .Shift({{0.7f, {0, 0}}, {kBegin, {-40, 50}}, {kEnd, {-330, 50}, Ease::Linear}})
        .On(flow)
        .Show({{0, false}, {kBegin - 0.1f, true}, {kEnd, false}});
}

/// For a refill, the strip comes forward onto the counter.
void Zoom(Node background, Node strip) {
    constexpr Vec2 kOnCounter{0, -130};
    constexpr float kNear = 1.3f, kSeconds = 0.7f;
    const Clip in =
        Clip(kSeconds).Move({{0, kStripPlace}, {kSeconds, kOnCounter}}).Scale({{0, 1}, {kSeconds, kNear}});
    const Clip out =
        Clip(kSeconds).Move({{0, kOnCounter}, {kSeconds, kStripPlace}}).Scale({{0, kNear}, {kSeconds, 1}});
    // Once started, the zoom runs through to the end by itself: 0.7 s in, the refill and 0.5 s
    // near, and 0.7 s out, so kRefillSeconds + 1.9 in all. Each zoom sends its event at 0.7 s,
    // when the strip has arrived.
    background.With<AnimationEvents>()
        .Animate()
        .State("Still")
        .State("SelectFlavorBGZoomIn",
               Clip().On(strip).With(in).On("").Event(kSeconds, "SelectFlavorBGZoomInFinished"))
        .Then("Near")
        .State("Near", Clip(kRefillSeconds + 0.5f).Call(kRefillSeconds, Sounding("common/sparkle")))
        .Then("ZoomOut")
        .State("ZoomOut", Clip().On(strip).With(out).On("").Event(kSeconds, "SelectFlavorBGZoomOutFinished"));
}

}  // namespace

void SelectFlavor(const Stage& stage) {
    SelectFlavorScene& scene = stage.camera.Add<SelectFlavorScene>();
    FillCup& fill = stage.camera.Add<FillCup>();
    fill.FlavorColors = {kFlavorColors.begin(), kFlavorColors.end()};
    fill.SlushiFillBW = Texture::Load("slushy/cup/slush_grain");
    fill.AddSlushiAlpha = Texture::Load("slushy/cup/slush_band");

    const Node background = stage.canvas.Layer("BGSelectFlavor");
    scene.animCup = Cup(background, fill);
    // Has to come before the strip, which takes this clip, and Zoom after it, as it moves the
    // strip's object.
    const Clip pouring = RefillJar(background, fill);
    fill.slushyFlavorSlider = scene.SlushSlider = FlavorStrip(background.Layer("BGBottom"), pouring);
    Zoom(background, scene.SlushSlider->object());
    scene.animBG = background;
    scene.psLevelCompleted = Celebration(stage.canvas);

    scene.PopupAreYouSure = HomePrompt(stage, scene);
    GemCounter(stage.top);
    Hints<Tutorial1>(stage.canvas, {{.from = kStripPlace + kHandleOffset}});
}

}  // namespace playhouse::slushy
