/*
 * Builds the scrolling row of flavor containers and the slider that receives their taps, handle
 * presses and drags. Each container stacks its tank, masked slush, glass, label, lid, handle and
 * badges, and has an animator whose "OpenCover" state is a refill clip shared by the whole row.
 * The caller's pouring clip is merged into that refill, so both run on one clock, and named events
 * mark when the filling starts, when it ends and when the refill is over.
 */
#include "content/slushy/scenes/flavor_strip.h"

#include "content/common/effects.h"
#include "content/common/motions.h"
#include "framework/game/animation_events.h"

namespace playhouse::slushy {
namespace {

using Slider = SlushyFlavorsSlider;

constexpr Grid kStrip{.columns = GameData::kFlavorCount, .pitch = {300, 0}};
constexpr Vec2 kLidPlace{0, 190};

void Handle(Node container, Slider& slider) {
    const Node handle = container.TouchArea("HandleBG", {190, 190}).At(kHandleOffset);
    handle.On(Gesture::Down, slider, &Slider::HandleDown).On(Gesture::Up, slider, &Slider::HandleUp);
    // Starts with hits switched off, so the handle takes no press until this is set to true.
    handle.Get<Graphic>().takesHits = false;

    const Sprite up("slushy/flavor/handle", 0), down("slushy/flavor/handle", 1);
    handle.Picture("Knob", up);
    handle.Animate()
        .State("HandleUp", Clip(1.2f).Loop().On("Knob").Swap({{0, up}}).With(Pulse(0.05f)))
        .State("HandleDown", Clip(0.1f).On("Knob").Swap({{0, down}}).Scale({{0, 0.94f}}));
}

Clip Refilling(const Clip& pouring) {
    // The lid is aside by 0.5 seconds, stays there until 3.5 and is back at 3.9. The slush rises
    // from 1.1 to 3.1, so the lid is clear of the whole pour and closed again before the last
    // event at 4. A change to the pour's times must keep inside that gap.
    constexpr float kLidBack = kRefillSeconds - 0.1f;
    constexpr Vec2 kAside{-190, 300};
    return Clip(kRefillSeconds)
        .With(pouring)
        .On("Top")
        .Move({{0, kLidPlace}, {0.5f, kAside, Ease::Out}, {kLidBack - 0.4f, kAside}, {kLidBack, kLidPlace}})
        .Turn({{0, 0}, {0.5f, 35, Ease::OutBack}, {kLidBack - 0.4f, 35}, {kLidBack, 0}})
        .On("SlushyMask/Slushy")
        .Move({{kRefillPourBegins, {0, -300}}, {kRefillPourEnds, {0, 0}, Ease::Linear}})
        .On("")
        .Call(0, Sounding("common/pop"))
        .Event(kRefillPourBegins, "FlavorContainerStartFilling")
        .Event(kRefillPourEnds, "FlavorContainerEndFilling")
        .Event(kRefillSeconds, "FillSlushFlavorFinished");
}

/// Says of an empty container that a tap leads to the kitchen.
void RefillBadge(Node container, int flavor) {
    const Node badge = container.Picture("RefillBadge", "slushy/flavor/refill_badge").At(62, -76);
    // The state is read again in each frame, so the badge follows the stored levels without being
    // told of a change.
    badge.Plays(Pulse(0.08f)).EachFrame([badge, flavor] {
        GameData& data = SlushyData();
        // The selected flavor counts from 1 and the index here from 0. Index 2 is being refilled
        // when selectedFlavor is 3. The badge stays away during that refill, even while the stored
        // level is still empty.
        const bool beingRefilled = data.bringsRefill() && data.selectedFlavor == flavor + 1;
        const bool empty = data.FlavorsContainersList[flavor] == GameData::kEmptyLevel;
        // Only the image is switched off and not the node, so that the check goes on running and
        // can show the badge again.
        badge.Get<Image>().SetEnabled(empty && !beingRefilled);
    });
}

void Container(Node content, int flavor, Slider& slider, const Clip& refilling) {
    // Names have two digits and count from 1, from "Item01" on.
    const Node container = content.Group(fmt::format("Item{:02}", flavor + 1)).At(GridCell(flavor, kStrip));
    container.Picture("Tank", "slushy/flavor/tank_back");
    // The slush and its frost are children of the mask, so the refill can slide them up from 300
    // below without their showing outside the tank.
    container.Picture("SlushyMask", "slushy/flavor/tank_mask")
        .Masks()
        .Picture("Slushy", "slushy/flavor/tank_slush")
        .Tint(kFlavorColors[flavor])
        .Picture("Frost", "slushy/flavor/tank_slush_frost");
    container.Picture("Glass", "slushy/flavor/tank_glass");
    container.Picture("Label", Sprite("slushy/flavor/labels", flavor)).At(0, 10);
    container.Picture("Top", slider.LockContainerGraphis[0]).At(kLidPlace);
    container.Picture("Bottom", slider.LockContainerGraphis[1]).At(0, -240);
    // The slider is given the flavor counted from 1, as selectedFlavor is.
    container.TouchArea("Body", {290, 580}).At(0, -50).OnClick(slider, &Slider::ContainerClicked, flavor + 1);
    Handle(container, slider);
    RefillBadge(container, flavor);
    container.Picture("iconWatchVideo", slider.lockerSprite[0]).At(66, -70).Plays(Pulse(0.08f, 1.2f, 1.4f));

    // The refill clip fires its events by name, and this component sits on the same node as the
    // animator that plays it.
    container.With<AnimationEvents>()
        .Animate()
        .State("Still")
        .State("EmptyContainerClicked", Clip().On("Label").With(Shake()).On("iconWatchVideo").With(Shake()))
        .State("OpenCover", refilling);
}

}  // namespace

Slider& FlavorStrip(Node parent, const Clip& pouring) {
    const Node holder = parent.Group("FlavorsHolder").At(kStripPlace);
    Slider& slider = holder.Add<Slider>();
    // These lists must be filled before the loop below, because each container reads its lid, base
    // and badge from them. Containers begin with the locked look.
    slider.LockContainerGraphis = {Sprite("slushy/flavor/lids", 0), Sprite("slushy/flavor/bases", 0)};
    slider.UnlockContainerGraphis = {Sprite("slushy/flavor/lids", 1), Sprite("slushy/flavor/bases", 1)};
    slider.lockerSprite = {"common/badge/video", "common/badge/gem"};

    // Half a screen spare at each end puts container n in the middle at position (n - 0.5) / 10.
    const float width = kStrip.columns * kStrip.pitch.x + kScreenSize.x;
    const Node window = holder.Group("AnimationHolder").ScrollRow("ScrollRect", {kScreenSize.x, 900}, width);
    window.On(Gesture::BeginDrag, slider, &Slider::BeginDrag).On(Gesture::EndDrag, slider, &Slider::EndDrag);
    slider.scrollRect = window;

    // Built once and handed to each container. Its paths, such as "Top" and "SlushyMask/Slushy",
    // are relative, so they fit any container with these child names.
    const Clip refilling = Refilling(pouring);
    for (int flavor = 0; flavor < kStrip.columns; ++flavor)
        Container(window["Content"], flavor, slider, refilling);
    return slider;
}

}  // namespace playhouse::slushy
