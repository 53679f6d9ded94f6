// The tray with the wipe, and the three tools of the erase road.

#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/common/trays.h"
#include "content/tattoo/scenes/salon_parts.h"
#include "games/tattoo/tattoo_animation_events.h"
#include "games/tattoo/tattoo_machine.h"

namespace playhouse::tattoo {
namespace {

using Kind = Cotton_RemoveTattoo::Kind;

// One row describes one button. The member pointer in field lets ToolButton store the new button
// in the right reference of the salon without a branch for each tool.
struct Tool {
    const char* button;
    Ref<Object> TattooSalonGameplay::*field;
    Kind kind;
    float x;
    int iconCell;
    const char* picture;
};

constexpr int kSoakedCottonCell = 5;
// Cotton and Wipe both stand at x 0, so they would overlap if they were shown together. Their
// order here is also their order in the guide's list: cotton, cream, cloth, wipe.
constexpr std::array<Tool, 4> kTools{{
    {"ButtonCotton", &TattooSalonGameplay::ButtonCotton, Kind::Cotton, 0, 3, "tattoo/cotton"},
    {"ButtonCream", &TattooSalonGameplay::ButtonCream, Kind::Bottle, -80, 7, "tattoo/salon/remover_bottle"},
    {"ButtonCloth", &TattooSalonGameplay::ButtonCloth, Kind::Cloth, 80, 8, "tattoo/salon/towel"},
    {"ButtonWipe", &TattooSalonGameplay::ButtonWipe, Kind::Wipe, 0, 6, "tattoo/salon/wipe"},
}};

/// A bottle tips over the cotton, and drips on it.
Clip Soaking(Node cotton) {
    cotton.Picture("Wet", "tattoo/cotton_wet").Tint(kClearWhite);
    cotton.Picture("Drop", "tattoo/lotion_drop").Tint(kClearWhite);
    cotton.Picture("Bottle", "tattoo/lotion_bottle").At(50, 230).Scale(0);

    Clip soaking(1.5f);
    soaking.On("DragItem/Bottle")
        .Scale({{0, 0}, {0.25f, 1, Ease::OutBack}, {1.25f, 1}, {1.5f, 0, Ease::InBack}})
        .Turn({{0.1f, 0}, {0.45f, 152}});
    Keys<Vec2> fall;
    Keys<float> seen{{0, 0}};
    // Three drops share one picture. Each start jumps it back up to the bottle with a step key,
    // and it lands 0.24 seconds later with a pop: 0.45 to 0.69, 0.72 to 0.96, 0.99 to 1.23. The
    // starts are 0.27 apart, so one fall ends before the next begins.
    for (const float start : {0.45f, 0.72f, 0.99f}) {
        fall.insert(fall.end(), {{start, {4, 130}, Ease::Step}, {start + 0.24f, {0, 10}, Ease::In}});
        seen.insert(seen.end(), {{start, 1, Ease::Step}, {start + 0.24f, 0, Ease::Step}});
        soaking.Call(start + 0.24f, Sounding("common/pop"));
    }
    soaking.On("DragItem/Drop").Move(fall).Fade(seen);
    // The wet cotton starts to show just before the first landing at 0.69, and is complete just
    // after the last at 1.23.
    soaking.On("DragItem/Wet").Fade({{0.65f, 0}, {1.3f, 1}});
    // The event waits for the clip's full length, when the bottle has shrunk back to nothing.
    return soaking.On("").Event(1.5f, "AnimDropFromBottleEnd");
}

// The blood goes at 0.2, as the wipe reaches its first corner, and the event comes only after the
// wipe has popped out. The clip holds a reference to the machine, which must outlive it.
Clip Sweeping(TattooMachine& machine) {
    return Clip(1.6f)
        .Call(0.2f, [&machine] { machine.HideBlood(); })
        .Event(1.6f, "AnimRemoveBloodEnd")
        .On("DragItem")
        .Move({{0, {0, 0}},
               {0.2f, {-90, 120}},
               {0.5f, {90, 60}},
               {0.8f, {-90, -20}},
               {1.1f, {90, -110}},
               {1.35f, {0, 0}}})
        .With(PopOut(), 1.35f);
}

// The "DragItem" child must exist before this runs, since the clips move it and Soaking adds
// pictures to it. All tools share "CottonEnd"; only the cotton can be soaked, and only the wipe
// can remove blood.
void Animate(Node mover, Kind kind, TattooSalonGameplay& salon) {
    Animator& animator = mover.With<TattooAnimationEvents>().Animate().State("default");
    animator.State("CottonEnd", Clip(0.5f).Event(0.5f, "AnimCottonEnd").On("DragItem").With(PopOut(0.5f)));
    if (kind == Kind::Cotton) animator.State("CottonBottle", Soaking(mover["DragItem"]));
    if (kind == Kind::Wipe) animator.State("RemoveBlood", Sweeping(*salon.tattooMachine));
}

Cotton_RemoveTattoo& ToolButton(Node tray, const Tool& look, TattooSalonGameplay& salon) {
    const Node button = tray.Picture(look.button, TileSprite(TileLook::Sky)).At(look.x, 0).Hidden();
    salon.*look.field = button;
    const Node icon = button.Picture("Icon", Sprite("tattoo/tool_icons", look.iconCell)).Scale(0.8f);
    if (look.kind == Kind::Cotton)
        icon.Picture("Soaked", Sprite("tattoo/tool_icons", kSoakedCottonCell)).Hidden();

    const Node handle = button.TouchArea("Tool", {156, 180});
    const Node mover = handle.Group("Mover");
    Cotton_RemoveTattoo& tool = handle.Add<Cotton_RemoveTattoo>(look.kind);
    tool.gameplay = salon;
    tool.icon = icon;
    tool.dragItem = mover.Picture("DragItem", look.picture);
    tool.doneMark = button.Picture("Done", "tattoo/done_mark").At(48, 54).Plays(PopIn()).Hidden();
    tool.TattooRemoveFluidSprite = "tattoo/salon/remover_foam";
    Animate(mover, look.kind, salon);
    tool.anim = mover;
    return tool;
}

}  // namespace

void ToolTray(Node menus, TattooSalonGameplay& salon, SalonGuide& guide) {
    const Node tray = SlidingTray(menus, "BottomButtonsHolder");
    const Node inHand = menus.Layer("ActiveItemHolder");
    for (const Tool& look : kTools) {
        Cotton_RemoveTattoo& tool = ToolButton(tray, look, salon);
        // While in use, the tools share this one layer, which is separate from the tray that
        // slides.
        tool.ActiveItemHolder = inHand;
        tool.ButtonsHolderAnim = tray;
        guide.tools.push_back(tool);
    }
    salon.ButtonsHolderAnim2 = tray;
}

}  // namespace playhouse::tattoo
