/*
 * Drags one item about with a simulated finger and checks whether it snaps to a target or returns
 * to its rest. The fixture opens a static gate that decides which item may be dragged and that a
 * snap closes again. `CarryTo` leaves the finger down so that a test can look at the held item,
 * and `Drop` then gives it a second to settle. Places are in pixels from the middle of the canvas.
 */
#include "games/chips/drag_item_to.h"
#include "platform/render/renderer.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

constexpr Vec2 kRest{0, -400};
constexpr Vec2 kLeft{-100, 200};
constexpr Vec2 kRight{100, 200};
/// A popup laid over the canvas after the item, opaque here so that either of the two is plainly on top.
constexpr Color kPopup = Rgb(0x4A1A86);

/// One item, and two targets after an empty entry.
class ChipsDragItem : public EngineTest {
protected:
    ChipsDragItem() {
        Show([this](Node canvas) {
            left = canvas.Group("Left").At(kLeft);
            right = canvas.Group("Right").At(kRight);
            item = canvas.TouchArea("Item", {200, 200}).At(kRest).With<DragItem_to>();
            item->animationType = DragItem_to::Snap::PotatoHook;
            item->TargetPoint = {{}, left, right};
            canvas.Group("ActiveItemHolder");
        });
        // The gate is static and outlives a test, so it is opened anew for each.
        DragItem_to::OpenGate();
    }

    /// The finger stays down.
    void CarryTo(Vec2 place) {
        // A short move comes before the long one, and the same offset is added at the end: for
        // `kLeft` the finger stops at (-100, 240).
        constexpr Vec2 kNudge{0, 40};
        Down(kRest);
        Move(kRest + kNudge);
        Move(place + kNudge);
        Pass(1);
    }
    void Drop() { Up(), Pass(1); }
    // Positions are in world units, so they are turned into pixels first. Less than a pixel off
    // counts as at rest.
    bool AtRest() const { return Distance(item->object().position() * kPixelsPerUnit, kRest) < 1; }

    Ref<Object> left, right;
    Ref<DragItem_to> item;
};

TEST_F(ChipsDragItem, TheGateAdmitsItsOwnNumberOrAllWhenNegative) {
    // The item's own number is 1 here. The drop at (0, -200) is about 412 pixels from either
    // target, so an admitted item also returns and is ready for the next round.
    for (const auto& [gate, admitted] : {std::pair{0, false}, {2, false}, {1, true}, {-1, true}}) {
        DragItem_to::OneItemEnabledNo() = gate;
        CarryTo({0, -200});
        EXPECT_EQ(item->dragged(), admitted) << gate;
        Drop();
        EXPECT_TRUE(AtRest()) << gate;
    }
}

TEST_F(ChipsDragItem, ItGoesBackFromBeyondItsReachAndTakesTheNearerOfTwoTargets) {
    // Ten pixels past the reach of the right target, and farther still from the left one.
    CarryTo(kRight + Vec2{item->testDistance * kPixelsPerUnit + 10, 0});
    Drop();
    EXPECT_TRUE(AtRest());
    // This is 80 pixels from the right target and 120 from the left.
    CarryTo({20, 200});
    Drop();
    EXPECT_EQ(item->object().parent(), right);
}

TEST_F(ChipsDragItem, ItPassesOverATakenTargetAndClosesTheGate) {
    // A child marks a target as taken. The left one is nearer, at 60 pixels against 140, yet the
    // item must go to the right.
    left->AddChild("Earlier");
    CarryTo({-40, 200});
    EXPECT_TRUE(item->dragged());
    Drop();
    EXPECT_EQ(item->object().parent(), right);
    EXPECT_EQ(DragItem_to::OneItemEnabledNo(), 0);
}

TEST_F(ChipsDragItem, TestedDuringTheDragItSnapsOutOfTheHand) {
    item->bTestOnlyOnEndDrag = false;
    CarryTo(kLeft);
    Pass(0.5f);
    EXPECT_EQ(item->object().parent(), left);
    // Lifting the finger afterwards must not undo the snap.
    Drop();
    EXPECT_EQ(item->object().parent(), left);
}

TEST_F(ChipsDragItem, ItGoesBackWhenTheFocusReturnsInTheMiddleOfADrag) {
    CarryTo(kLeft);
    app.SetFocused(false);
    app.SetFocused(true);
    // The finger lifts right over a free target, so only the lost focus can be what sends the item
    // home.
    Drop();
    EXPECT_TRUE(AtRest());
}

TEST_F(ChipsDragItem, BackInItsPlaceItLiesUnderAPopupThatWasLaidOverItAndTakesNoTouchThroughIt) {
    // It starts hidden so that the first drag can get at the item, and comes after it among the
    // canvas's children, which puts it on top.
    const Node popup = Node(*item->object().parent()).Wash("PopUp", kPopup).TakesHits().Hidden();
    Node(item->object()).Wash("Look", kWhite);
    CarryTo(kRight + Vec2{item->testDistance * kPixelsPerUnit + 10, 0});
    Drop();
    ASSERT_TRUE(AtRest());

    popup->SetActive(true);
    Frames(1);
    // Adding half the screen turns a place measured from the middle into one measured from a
    // corner.
    const Vec2 rest = kRest + kScreenSize / 2.f;
    EXPECT_EQ(Screen().Screenshot().At(static_cast<int>(rest.x), static_cast<int>(rest.y)), ToRgba(kPopup))
        << "the item is drawn over the popup";
    CarryTo(kLeft);
    EXPECT_FALSE(item->dragged()) << "the item is taken through the popup";
}

}  // namespace
}  // namespace playhouse
