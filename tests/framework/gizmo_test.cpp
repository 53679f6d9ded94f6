/*
 * Drives the tool that frames a placed decoration with buttons to scale, delete and check it, in
 * the builds that SlushyGizmo and CottonGizmo make. ShowSlushy or ShowCotton must run first, since
 * they set the holder and tool that Place uses. Place then hands a new decoration to the tool, and
 * the tests touch the screen and read back places, sizes and the tool's alpha. Touches and
 * expected places are mostly in pixels from the screen's middle, while positions are kept in
 * units.
 */
#include "content/common/gizmo.h"

#include "content/common/popups.h"
#include "framework/menu/menu_managers.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

struct Gizmo : EngineTest {
    void ShowSlushy() {
        Show([&](Node canvas) {
            canvas.Add<MenuManager1>();
            holder = canvas.Group("Holder");
            tool = SlushyGizmo(canvas);
            popup = PopUp(canvas.Layer("PopUps"), "PopUp", {300, 300});
        });
    }

    void ShowCotton(const std::string& holderName) {
        Show([&](Node canvas) {
            holder = canvas.Group(holderName);
            tool = CottonGizmo(canvas);
        });
        tool->bMoveDecoratins = true;
    }

    // The decoration placed last is the active one. The 0.4 s outlast the quarter second of the
    // fade in, so the tool is fully shown on return.
    template <typename Kind = Decoration>
    Ref<Object> Place(Vec2 place) {
        const Node decoration = Draggable<Kind>(*holder, "Gem", "common/gem").At(place);
        tool->TakeNewDecoration(decoration);
        Pass(0.4f);
        return decoration;
    }

    /// The first small step begins the drag.
    void Drag(Vec2 from, Vec2 to) {
        // Both moves carry the same 11 pixels, so they cancel out: a drag from (-200, 0) to (-100,
        // 400) lifts at (-100, 411), yet moves the decoration by (100, 400).
        Down(from), Move(from + Vec2{0, 11}), Move(to + Vec2{0, 11}), Pass(1.5f), Up();
    }
    // The handle follows the finger's own place, so the 11 pixels that Drag adds are taken off
    // first and the finger ends exactly at `to`.
    void DragHandle(Vec2 to) { Drag(PlaceOf(tool->ButtonScale), to - Vec2{0, 11}); }

    static Vec2 PlaceOf(Ref<Object> object) { return object->position() * kPixelsPerUnit; }
    float alpha() const { return tool->object().Get<CanvasGroup>()->alpha; }

    Ref<Object> holder, popup;
    Ref<GameDecorationTransform> tool;
};

TEST_F(Gizmo, MovesToTheDecorationThatIsTouchedAndFollowsItsDrag) {
    ShowSlushy();
    const auto first = Place({-200, 0}), second = Place({200, 0});

    Drag({-200, 0}, {-100, 400});
    EXPECT_EQ(tool->ActiveDecoration, first);
    EXPECT_LT(Distance(PlaceOf(first), {-100, 400}), 2);
    EXPECT_LT(Distance(PlaceOf(tool->object()), PlaceOf(first)), 0.1f);
    // Touching a decoration also brings it to the front: the first of two siblings moves from
    // index 0 to 1.
    EXPECT_EQ(first->siblingIndex(), 1);
    EXPECT_FALSE(second->Get<Decoration>()->decorationTransform);
    EXPECT_EQ(second->localPosition(), Vec2(200, 0));
}

TEST_F(Gizmo, TheActiveDecorationIsDraggedEvenFromUnderAnother) {
    ShowSlushy();
    const auto upper = Place({0, 0}), lower = Place({20, 0});
    upper->BringToFront();
    // The finger comes down where both gems lie. The upper one is in front, but the lower was
    // placed last and is still active, so it takes the drag.
    Drag({10, 0}, {10, 300});
    EXPECT_NEAR(PlaceOf(lower).y, 300, 2);
    EXPECT_EQ(upper->localPosition(), Vec2(0, 0));
}

TEST_F(Gizmo, TheHandleScalesWithinLimitsAndTurnsWithoutMoving) {
    ShowSlushy();
    const auto gem = Place({0, 0});
    // The turn is measured from the handle's resting direction, down and to the right at -45
    // degrees. (350, 350) lies at 45, a turn of 90, and (-20, 20) at 135, a turn of 180. Their
    // sides stop at the limits, 280 and 160.
    const struct {
        Vec2 handle;
        float side, degrees;
    } cases[] = {{{125, -125}, 230, 0}, {{350, 350}, 280, 90}, {{-20, 20}, 160, 180}};
    for (const auto& c : cases) {
        DragHandle(c.handle);
        EXPECT_NEAR(gem->size().x, c.side, 1);
        EXPECT_LT(Distance(Direction(gem->rotation), Direction(c.degrees)), 0.01f);
        // The delete button stays upright while the check button turns with the gem. The remainder
        // makes whole turns count as 0.
        EXPECT_NEAR(std::remainder(tool->ButtonDelete->worldRotation(), 360), 0, 0.01f);
        EXPECT_LT(Distance(Direction(tool->ButtonCheck->worldRotation()), Direction(c.degrees)), 0.01f);
        EXPECT_EQ(gem->localPosition(), Vec2(0, 0));
    }
}

TEST_F(Gizmo, FadesBackInFromWhereverTheFadeOutHadGot) {
    ShowSlushy();
    Place({0, 0});
    const CanvasGroup& group = *tool->object().Get<CanvasGroup>();
    Tap({300, 500}), Pass(0.1f);  // Eight frames at a third of a second for the whole way.
    EXPECT_NEAR(alpha(), 0.6f, 0.01f);
    EXPECT_FALSE(group.interactable);

    Tap({0, 0}), Pass(0.05f);  // Five frames at a quarter of a second for the whole way.
    // The fade resumes from 0.6 and gains 5/60 of a second at 4 per second, about 0.33. The
    // buttons work again only once alpha is back at 1.
    EXPECT_NEAR(alpha(), 0.93f, 0.01f);
    EXPECT_FALSE(group.interactable);
    Pass(0.1f);
    EXPECT_EQ(alpha(), 1);
    EXPECT_TRUE(group.interactable);
}

TEST_F(Gizmo, HidesAtAMissTheCheckButtonOrAPopUp) {
    ShowSlushy();
    Place({0, 0});
    // The popup has to come last: nothing closes it, and with it open a tap on the gem leaves the
    // tool hidden, so another round could not begin at alpha 1.
    const std::function<void()> ways[] = {
        [&] {
            Tap({300, 500});
        },
        [&] { Tap(PlaceOf(tool->ButtonCheck)); },
        [&] {
            Menus().ShowPopUpMenu(*popup), Tap({0, 0});
        },
    };
    for (const auto& hide : ways) {
        Tap({0, 0}), Pass(0.3f);
        EXPECT_EQ(alpha(), 1);
        hide(), Pass(0.4f);
        EXPECT_EQ(alpha(), 0);
    }
}

TEST_F(Gizmo, HiddenButtonsShieldNothing) {
    ShowSlushy();
    const auto underTheButton = Place({-110, 110}), active = Place({0, 0});
    Tap({300, 500}), Pass(0.4f);
    Tap({-110, 110});
    EXPECT_EQ(tool->ActiveDecoration, underTheButton);
    // The gem in the centre must outlive the tap too, so no hidden button has deleted it.
    EXPECT_TRUE(active);
}

TEST_F(Gizmo, DeletingACottonDecorationTellsTheMenu) {
    ShowCotton("Candy");
    const auto gem = Place<DecorationFlower>({0, 0});
    std::string removed;
    // The callback reads the collider's object, so it has to run before the decoration is
    // destroyed.
    Find<DecorationTransformFlower>()->RemoveFromDecorationsList = [&](Collider& collider) {
        removed = collider.object().name;
    };
    Tap(PlaceOf(tool->ButtonDelete));
    EXPECT_EQ(removed, "Gem");
    EXPECT_FALSE(gem);
}

TEST_F(Gizmo, CottonDecorationsStayWithinTheirBounds) {
    ShowCotton("ToysHolder");
    const auto toy = Place<DecorationFlower>({0, 0});
    Drag({0, 0}, {390, -600});
    EXPECT_LT(Distance(toy->position(), {1.6f, -1.1f}), 0.02f);

    ShowCotton("Candy");
    // The wall stops the pearl sideways at 150 pixels, while it still climbs to the upper bound of
    // 2.2 units.
    Node(*holder).Group("Wall").Solid(EdgeShape{{{150, -700}, {150, 700}}});
    const auto pearl = Place<DecorationFlower>({0, 0});
    Drag({0, 0}, {390, 600});
    EXPECT_LT(PlaceOf(pearl).x, 150);
    EXPECT_NEAR(pearl->position().y, 2.2f, 0.001f);
}

}  // namespace
}  // namespace playhouse
