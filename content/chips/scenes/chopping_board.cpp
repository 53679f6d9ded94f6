/*
 * Builds the scene in which a dragged knife cuts a potato into five slices. `Potato` prepares an
 * animator state for each cut and the marks for the knife, and `ReadySlices` a hidden heap for the
 * end. `ChoppingBoard` joins them through two components: CutPotatoScene is given the potato, and
 * CuttingBoard the knife, the positions and the events, of which onAllCut wakes the heap. Names
 * such as cut1, Slice1 and KnifeStartPos1 belong together by their number, counted from one.
 */
#include "content/chips/scenes/props.h"
#include "content/chips/scenes/scenes.h"
#include "games/chips/cut_potato_scene.h"

namespace playhouse::chips {
namespace {

constexpr Vec2 kBoard{-100, -180};
// From right to left, relative to the potato's centre. Each entry makes a slice, a pair of knife
// marks and a state, and needs its own frame in the potato sheet after frame 0, the whole potato.
constexpr float kCuts[] = {130, 70, 10, -50, -110};
// Of the knife's centre, from the place of a cut.
constexpr Vec2 kKnifeUp{40, 290};
constexpr Vec2 kKnifeDown{40, -30};

/// A slice comes away edge on, hops, and leans on the ones before it.
Clip Tipping(float cut, int stroke) {
    const Vec2 from{cut + 20, 0};
    // Each later slice lands further left and a little lower: stroke 1 at (370, -60), stroke 5 at
    // (138, -84).
    const Vec2 pile = Vec2{428, -54} + static_cast<float>(stroke) * Vec2{-58, -6};
    return Clip(0.6f)
        .Show({{0, true}})
        .Move({{0, from}, {0.2f, Lerp(from, pile, 0.5f) + Vec2{0, 80}, Ease::Out}, {0.45f, pile, Ease::In}})
        .Turn({{0, 0}, {0.45f, -32}, {0.6f, -24}})
        .Stretch({{0, {0.5f, 1}}, {0.45f, {1.05f, 0.92f}}, {0.6f, {1, 1}}});
}

Node Potato(Node parent) {
    const Node potato = parent.Group("Potato").At(-750, kBoard.y).Hidden();
    const Node body = potato.Group("Body");
    body.Picture("Shadow", "chips/shadow").At(-30, -130).Scale(0.8f);
    const Node picture = body.Picture("Picture", {"chips/cut/potato", 0});

    // The default state sets the whole picture and hides every slice, so that entering it again
    // undoes the cuts.
    Clip whole = Clip().On(picture).Swap({{0, {"chips/cut/potato", 0}}});
    for (int stroke = 1; stroke <= std::ssize(kCuts); ++stroke)
        whole.On(potato.Picture(fmt::format("Slice{}", stroke), "chips/cut/slice").Hidden())
            .Show({{0, false}});
    Animator& animator = potato.Animate().State("Default", whole);

    for (int stroke = 1; const float cut : kCuts) {
        potato.Group(fmt::format("KnifeStartPos{}", stroke)).At(Vec2{cut, 0} + kKnifeUp);
        const Node end = potato.Group(fmt::format("KnifeEndPos{}", stroke)).At(Vec2{cut, 0} + kKnifeDown);
        // Built afresh for each cut, so a state moves only its own slice; the earlier ones are not
        // touched by it.
        Clip falling = Clip().Call(0, Bursting(end.Particles("Stars", StarBurst())));
        falling.On(picture).Swap({{0, {"chips/cut/potato", stroke}}}).With(Squash(0.3f));
        falling.On(fmt::format("Slice{}", stroke)).With(Tipping(cut, stroke));
        // The number goes up here, in its last use, because everything above must still see the
        // same stroke.
        animator.State(fmt::format("cut{}", stroke++), falling);
    }
    return potato;
}

/// Every slice cut, laid out in a rosette on the board under a soft light. They pop up one after another
/// around the rings, once the last potato has gone.
Node ReadySlices(Node table) {
    struct Ring {
        int slices;
        float radius, scale;
    };
    constexpr Ring kRings[] = {{14, 142, 0.56f}, {9, 74, 0.5f}, {1, 0, 0.5f}};
    constexpr float kStep = 0.04f;
    const Node heap = table.Group("ReadySlices").At(0, -225).Hidden();
    heap.Picture("Glow", "common/glow").Scale(2.1f).Alpha(0.8f).Plays(Pulse(0.05f, 2.4f, 2.1f));
    Clip popping = Clip().Call(0.4f, Sparkling(heap.Group("Praise"), 700));
    int count = 0;
    for (const auto& [slices, radius, scale] : kRings) {
        for (int n = 0; n < slices; ++n) {
            // Each ring starts at the top and goes round evenly; nine slices stand 40 degrees
            // apart, at 90, 130, 170 and so on. Taking 90 off for the turn leaves the top slice
            // upright.
            const float degrees = 90 + 360.f * static_cast<float>(n) / static_cast<float>(slices);
            const Node slice = heap.Picture(fmt::format("Slice{}", ++count), "chips/cut/slice")
                                   .At(radius * Direction(degrees))
                                   .Turn(degrees - 90)
                                   .Scale(scale);
            // The count runs on across the rings, so the outer one fills first and the single
            // middle slice, the 24th, starts last, at 0.96 seconds.
            popping.On(slice).With(PopIn(kPopInSeconds, scale), kStep * static_cast<float>(count));
        }
    }
    heap.Particles("Twinkles", Twinkles({440, 440}, 8));
    return heap.Plays(popping);
}

}  // namespace

void ChoppingBoard(const Stage& stage) {
    const Node canvas = stage.canvas;
    CutPotatoScene& scene = stage.camera.Add<CutPotatoScene>();

    const Node table = canvas.Group("Board");
    scene.Fruit = Potato(table);
    // Far larger than the blade, so that any stroke nearby takes it along.
    const Node knife =
        Grabbable(canvas.Group("KnifeHolder"), "Knife", "chips/cut/knife", {560, 760}).At(750, 300);
    // Tilts the picture alone, so the knife's own node keeps its axes.
    knife["Picture"].Turn(24);

    CuttingBoard& board = table.Add<CuttingBoard>();
    board.knife = knife.Add<Knife>();
    board.fruitCutPosition = canvas.Group("FruitCutPosition").At(kBoard);
    board.fruitHidePosition = canvas.Group("FruitHidePosition").At(900, kBoard.y);
    board.onFruitFlyingIn.Add(Sounding("common/slide"));
    board.onAllCut.Add(Sounding("common/celebration"));
    board.onAllCut.Add([slices = Ref<Object>(ReadySlices(table))] { slices->SetActive(true); });
    scene.board = board;

    scene.psLevelCompleted = Celebration(canvas).At(0, -100);
    scene.animButtonNext = NextButton(stage.top).OnClick(scene, &CutPotatoScene::ButtonNextClicked);
    // The hint follows the first cut, from (70, 110) to (70, -330), which is 120 beyond the
    // knife's lower mark so that the stroke reads clearly.
    const Vec2 firstCut = kBoard + Vec2{kCuts[0], 0};
    Hints<Tutorial_to>(canvas, {{firstCut + kKnifeUp, firstCut + kKnifeDown - Vec2{0, 120}}});
}

}  // namespace playhouse::chips
