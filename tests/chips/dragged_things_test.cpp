/*
 * Checks which target a dropped item chooses, how the static gate limits dragging, and what a
 * first touch does to the simple peeler. A snap moves the item under its target and closes the
 * gate, so `ShowItem` builds a fresh scene and reopens the gate for each case. The name of the
 * item's parent then tells where it went.
 */
#include "games/chips/drag_item_to.h"
#include "games/chips/peel/peel_potato_scene.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

constexpr Vec2 kHome{0, -400};
constexpr Vec2 kLeft{-100, 200};
constexpr Vec2 kRight{100, 200};

class ChipsDrag : public EngineTest {
protected:
    /// Takes what lies at `kHome` somewhere, and keeps the finger down.
    void Carry(Vec2 to) {
        Down(kHome);
        Move(kHome + Vec2{0, 30});
        Move(to + Vec2{0, 30});
        // The wait lets a thing that trails after the finger arrive before it is let go.
        Pass(1.5f);
    }
    void Drop(Vec2 at) { Carry(at), Up(), Pass(1); }

    void ShowItem() {
        Show([&](Node canvas) {
            item = canvas.Group("Home").TouchArea("Item", {100, 100}).At(kHome).Add<DragItem_to>();
            // The empty entry between the targets has to be passed over.
            item->TargetPoint = {canvas.Group("Left").At(kLeft), nullptr, canvas.Group("Right").At(kRight)};
            canvas.Group("ActiveItemHolder");
        });
        DragItem_to::OpenGate();
    }
    std::string Holder() const { return item->object().parent()->name; }

    Ref<DragItem_to> item;
};

TEST_F(ChipsDrag, AnItemTakesTheNearestFreeTargetInReach) {
    // The reach lies between 200 and 220 pixels. A drop at x = 300 is 200 from the right target
    // and snaps, while 320 is 220 away and goes home. With the right one taken, x = 20 is 120 from
    // the left and snaps there, but x = 120 is 220 from it and goes home.
    const struct {
        Vec2 drop;
        bool rightTaken;
        const char* holder;
    } cases[] = {{{20, 200}, false, "Right"},
                 {{20, 200}, true, "Left"},
                 {{300, 200}, false, "Right"},
                 {{320, 200}, false, "Home"},
                 {{120, 200}, true, "Home"}};
    for (const auto& [drop, rightTaken, holder] : cases) {
        ShowItem();
        if (rightTaken) Node(*Find("Right")).Group("Earlier");
        Drop(drop);
        EXPECT_EQ(Holder(), holder) << drop.x;
    }
}

TEST_F(ChipsDrag, TheGateAdmitsOneNumberOrAllAndASnapClosesIt) {
    for (const auto& [gate, holder] : {std::pair{0, "Home"}, {1, "Left"}, {-1, "Left"}}) {
        ShowItem();
        DragItem_to::OneItemEnabledNo() = gate;
        Drop(kLeft);
        EXPECT_EQ(Holder(), holder) << gate;
        // A snap closes the gate even if it stood at -1, and a refused drag leaves it at 0.
        EXPECT_EQ(DragItem_to::OneItemEnabledNo(), 0);
    }
}

TEST_F(ChipsDrag, AnEagerItemSnapsWhileItIsStillHeld) {
    ShowItem();
    item->bTestOnlyOnEndDrag = false;
    Carry(kLeft);
    EXPECT_EQ(Holder(), "Left");
}

TEST_F(ChipsDrag, TheSimplePeelerIsUsedUpByItsFirstTouchAndCountsNoSlice) {
    Ref<PotatoPeeler> peeler;
    Show([&](Node canvas) {
        canvas.Group("Potato").At(kLeft).Tagged("Potato").Trigger(CircleShape{100});
        const Node tool = canvas.TouchArea("Peeler", {100, 100}).At(kHome);
        peeler = tool.Add<PotatoPeeler>();
        // The sink is hidden and serves only to give the peeler a scene whose count can be read.
        peeler->pps = canvas.Group("Sink").Hidden().Add<PeelPotatoScene>();
        peeler->TestPoint = tool;
        peeler->animPeeler = tool.Animate().State("default").State("Peel", Clip(5));
    });
    Drop(kLeft);
    EXPECT_TRUE(peeler->bIskoriscen);
    EXPECT_EQ(peeler->animPeeler->state(), "Peel");
    // The touch did happen, as the two checks before show, so a count of 0 means that this peeler
    // leaves the scene's progress alone.
    EXPECT_EQ(peeler->pps->peelingPhase, 0);
}

}  // namespace
}  // namespace playhouse
