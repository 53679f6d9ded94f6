/*
 * Builds the hand with its nails, rings and bracelet, and a template for ornaments that can be
 * edited. DecoratedHand stores the nodes it makes in a HandDisplay, by finger from the thumb on,
 * so that the display can dress them later. The display is held by reference and read every frame,
 * so it must outlive the hand. OrnamentOfSize stands apart: it returns a function that builds one
 * ornament in the holder it is given.
 */
#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/nails/scenes/parts.h"
#include "games/nails/ornament.h"

namespace playhouse::nails {
namespace {

// Where a nail or ring sits on the hand. A positive tilt, in degrees, leans to the left, as the
// thumb does.
struct Setting {
    Vec2 place;
    float tilt, scale;
};

// From the thumb to the little finger.
constexpr Setting kNails[] = {{{-316, 25}, 48, 0.24f},
                              {{-137, 339}, 9, 0.235f},
                              {{29, 399}, 0, 0.24f},
                              {{184, 349}, -9, 0.235f},
                              {{327, 209}, -25, 0.205f}};
// In the same order as kNails, since one counter in DecoratedHand reads both tables; each needs an
// entry for every finger.
constexpr Setting kRings[] = {{{-210, -72}, 44, 1},
                              {{-92, 123}, 12, 0.94f},
                              {{30, 129}, 0, 0.97f},
                              {{146, 117}, -9, 0.92f},
                              {{253, 54}, -25, 0.8f}};

/// Taller than the ring's picture, which ends at the ring.
constexpr Vec2 kRingTouch{130, 112};

void SmallNail(Node hand, int finger, HandDisplay& display) {
    const Setting& setting = kNails[finger];
    const Node nail =
        hand.TouchArea(fmt::format("Nail{}", finger), {130, 170}).At(setting.place).Turn(setting.tilt);
    // The area starts deaf to touches; a scene that wants them must turn this on.
    nail.Get<Image>().takesHits = false;

    // Everything inside is laid out at full size and shrunk together: at 0.24 the 350 by 600 rim
    // comes to 84 by 144, which fits the touch area.
    const Node small = nail.Group("Small").Scale(setting.scale);
    const Node mask = small.Picture("Mask", {"nails/nail/masks", 0}).Masks();
    display.nailShapeMaskHolders[finger] = mask;
    display.nailImageHolders[finger] = mask.RawPicture("Paint", kNailSize);
    const Node rim = small.Picture("Rim", {"nails/nail/small_rims", 0}).Size(350, 600);
    // The sheet is kept in the closure, so it is fetched once and not each frame. The shape shown
    // must be a valid index in it.
    rim.EachFrame([rim, rims = Sheet("nails/nail/small_rims"), &display] {
        rim.Get<Image>().sprite = rims.at(display.shapeShown());
    });
    // Outside the mask, so decorations may reach past the nail's edge, and made last, so they lie
    // over the paint and the rim.
    display.decosHolders[finger] = small.Group("Decorations");
}

}  // namespace

std::vector<Sprite> SkinsIn(std::string_view folder) {
    std::vector<Sprite> sprites;
    // The sprites follow the order of kSkins, so one index means the same skin in whichever folder
    // is asked for.
    for (const char* skin : kSkins) sprites.emplace_back(fmt::format("nails/{}/{}", folder, skin));
    return sprites;
}

ContentDataAsset NailShapes() {
    // The masks and icons come from separate sheets, so both must list the shapes in the same
    // order.
    return {"NailShapes", IconOf(kShapesIcon), Sheet("nails/nail/masks"), Sheet("nails/nail/shape_icons"), 3};
}

Node RingTouch(Node ring) {
    // Half of the missing size goes to each side: a picture of 100 by 60 would get margins of 15
    // and 26. This is worked out once, so the ring must have its final size by now.
    ring.Get<Image>().hitMargin = (kRingTouch - ring->size()) / 2.f;
    return ring;
}

Node DecoratedHand(Node parent, HandDisplay& display) {
    const Node hand = parent.Group("Hand");
    display.handSprites = SkinsIn("hands");
    display.defaultNailSprite = "nails/nail/bare";
    display.nailShapeSprites = NailShapes();
    // Needs handSprites to be filled already, with at least one skin.
    display.handImageHolder = hand.Picture("Skin", display.handSprites[0]).At(10, -135);
    display.braceletImageHolder =
        hand.Picture("Bracelet", {"nails/items/bracelets", 0}).At(52, -390).Undrawn();

    const Node rings = hand.Group("Rings");
    for (int finger = 0; finger < kFingers; ++finger) {
        const Setting& setting = kRings[finger];
        const Node ring = rings.Group(fmt::format("Ring{}", finger))
                              .At(setting.place)
                              .Turn(setting.tilt)
                              .Scale(setting.scale);
        // Undrawn until a ring is chosen. The picture is still given here, because RingTouch works
        // from its size.
        display.ringsImageHoolders[finger] =
            RingTouch(ring.Picture("Worn", {"nails/items/rings", 0})).Undrawn();
        SmallNail(hand, finger, display);
    }
    return hand;
}

Template OrnamentOfSize(float side) {
    // The side is captured by value, so the template can be kept and used long after this call.
    return [side](Node holder) {
        // The frame stands well off, so that its handles leave even the smallest ornament free to be taken.
        constexpr float kFrameRoom = 70;
        const Node body = holder.Group("Ornament").Size(side, side);
        Ornament& ornament = body.Add<Ornament>();
        body.On(Gesture::Down, [](const PointerEvent&) { PlayEffect("common/tick"); });

        const Node frame = body.Panel("Frame", "common/gizmo/frame", {}, {40, 40}).FillParent().Hidden();
        // The frame fills its parent, so this is added to the ornament's size: 35 on each side,
        // whatever size the ornament is dragged to.
        frame->sizeDelta = Vec2{kFrameRoom};
        // A press starts the edit and the drag carries it on, so this handle needs both events,
        // while its two neighbours are plain buttons.
        frame.Picture("Resize", {"common/gizmo/handles", 0})
            .Anchor(1, 0)
            .On(Gesture::Down, ornament, &Ornament::StartEditing)
            .On(Gesture::Down, [](const PointerEvent&) { PlayClick(); })
            .On(Gesture::Drag, ornament, &Ornament::Edit);
        frame.Button("Delete", {"common/gizmo/handles", 1})
            .Anchor(0, 1)
            .OnClick(Sounding("common/pop"))
            .OnClick(ornament, &Ornament::Delete);
        // Holding the ornament by reference works because this button is part of the ornament's
        // own body. The board must be set before it is tapped.
        frame.Button("Done", {"common/gizmo/handles", 2})
            .Anchor(1, 1)
            .OnClick(Sounding("common/select"))
            .OnClick([&ornament] { ornament.board->Deselect(); });

        // Starts with no sprite, for the template's user to fill in, and stretches with the body
        // as that is resized.
        body.Picture("Picture", {}).FillParent().TakesHits().Plays(PopIn());
        // Its reach is worked out from its size, which changes.
        body["Picture"].EachFrame([body] { body["Picture"].TakesHits(90); });
        return body;
    };
}

}  // namespace playhouse::nails
