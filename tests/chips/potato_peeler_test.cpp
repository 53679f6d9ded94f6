/*
 * Drags a peeler from its home onto a potato's trigger and checks that the touch uses the tool up
 * and plays its peel clip, while the peeling phase stays at zero.
 */
#include "games/chips/peel/peel_potato_scene.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

constexpr Vec2 kHome{0, -400};
constexpr Vec2 kPotato{-100, 200};
constexpr Vec2 kNudge{0, 30};

using ChipsPeeler = EngineTest;

TEST_F(ChipsPeeler, ItIsUsedUpByItsFirstTouchAndCountsNoSlice) {
    Ref<PotatoPeeler> peeler;
    Show([&](Node canvas) {
        canvas.Group("Potato").At(kPotato).Tagged("Potato").Trigger(CircleShape{100});
        const Node tool = canvas.TouchArea("Peeler", {100, 100}).At(kHome);
        peeler = tool.Add<PotatoPeeler>();
        peeler->pps = canvas.Group("Sink").Hidden().Add<PeelPotatoScene>();
        peeler->TestPoint = tool;
        peeler->animPeeler = tool.Animate().State("default").State("Peel", Clip(5));
    });
    Down(kHome);
    Move(kHome + kNudge);
    // The finger ends at (-100, 230), 30 units from the middle of a trigger of radius 100, and
    // stays down.
    Move(kPotato + kNudge);
    Pass(1.5f);
    EXPECT_TRUE(peeler->bIskoriscen);
    EXPECT_EQ(peeler->animPeeler->state(), "Peel");
    EXPECT_EQ(peeler->pps->peelingPhase, 0);
}

}  // namespace
}  // namespace playhouse
