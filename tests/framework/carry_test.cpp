#include "games/chips/drag_item_to.h"
#include "games/chips/peel/peel_potato_scene.h"
#include "games/slushy/refill/drag_item.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

constexpr Vec2 kRest{0, -300};
/// Off the thing's centre, where a finger takes it.
constexpr Vec2 kTouched{35, -45};
constexpr Vec2 kAway{-150, 250};

/// How a finger carries: how often it reports where it is, and how long it takes.
struct Carry {
    const char* name;
    float movesPerSecond;
    float seconds;
};

const Carry kCarries[] = {
    {"at 12 moves a second", 12, 0.8f}, {"at 6 moves a second", 6, 0.8f}, {"in a flick", 12, 0.2f}};

/// A carried thing of each kind: one that flies back (the chips potato, the slushy pitcher), and one that
/// stays where it is let go (the hose).
class Carried : public EngineTest {
protected:
    Carried() {
        Show([this](Node canvas) {
            canvas.Group("ActiveItemHolder");
            const Node potato = canvas.TouchArea("Potato", {200, 200}).At(kRest);
            potato.Add<DragItem_to>();
            const Node pitcher = canvas.TouchArea("Pitcher", {200, 200}).At(kRest);
            pitcher.Add<DragItem>().TestPoint = pitcher;
            things = {potato, pitcher};

            const Node hose = canvas.TouchArea("Hose", {200, 200}).At(kRest);
            WaterHose& rules = hose.Add<WaterHose>();
            rules.TestPoint = hose;
            rules.animWater = hose.Animate().State("default").State("clean");
            rules.pps = canvas.Group("Sink").Hidden().Add<PeelPotatoScene>();
            things.push_back(hose);
        });
        DragItem_to::OneItemEnabledNo() = -1;
        DragItem::OneItemEnabledNo() = DragItem::kAnyItem;
        for (const Ref<Object>& thing : things) thing->SetActive(false);
    }

    /// The finger stays down at the end, and the thing has time to catch up.
    void Take(Vec2 from, Vec2 to, const Carry& carry) {
        Down(from);
        const int moves = std::max(1, static_cast<int>(std::lround(carry.seconds * carry.movesPerSecond)));
        for (int move = 1; move <= moves; ++move) {
            Input().FingerMove(0, Lerp(from, to, static_cast<float>(move) / moves) + kScreenSize / 2.f);
            Pass(1 / carry.movesPerSecond);
        }
        Pass(1);
    }
    static Vec2 Pixel(const Object& thing) { return thing.position() * kPixelsPerUnit; }

    std::vector<Ref<Object>> things;
};

TEST_F(Carried, AThingKeepsTheOffsetThatItHadFromTheFingerWhereTheFingerCameDown) {
    for (const Ref<Object>& thing : things) {
        thing->SetActive(true);
        for (const Carry& carry : kCarries) {
            SCOPED_TRACE(fmt::format("{}, carried {}", thing->name, carry.name));
            const Vec2 from = Pixel(*thing) + kTouched;
            Take(from, from + kAway, carry);
            EXPECT_LT(Distance(Pixel(*thing) + kTouched, from + kAway), 3)
                << "the place that was touched is not under the finger";
            Up();
            Pass(1);
            // The hose stays where it was let go.
            thing->SetPosition(kRest / kPixelsPerUnit);
        }
        thing->SetActive(false);
    }
}

}  // namespace
}  // namespace playhouse
