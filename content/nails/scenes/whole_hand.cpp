/*
 * Builds the scene in which the whole hand gets rings, bracelets, tattoos, a nail shape and copies
 * of painted nails. DecoratedHand comes first, since the ring previews, copy targets and cheers
 * are built on its children. One HandSceneManager is shared by all the helpers and holds the two
 * special modes, choosing a finger for a ring and copying nails; the tools leave these modes
 * before doing their own work. Tattoos are kept by a separate TattooControll, so every way to
 * another scene also saves them.
 */
#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/common/palette.h"
#include "content/common/trays.h"
#include "content/nails/scenes/parts.h"
#include "content/nails/scenes/scenes.h"
#include "games/nails/hand_scene_manager.h"
#include "games/nails/tattoo_controll.h"

namespace playhouse::nails {
namespace {

// One place for each finger, in the order of "Nail0" to "Nail4", with the tilts below in the same
// order. Both are fixed numbers and have to be adjusted by hand if the nails move.
constexpr Vec2 kArrows[] = {{-353, 130}, {-144, 451}, {29, 511}, {191, 461}, {346, 319}};
constexpr float kArrowTilts[] = {19, 4, 0, -4, -10};

// Gives each finger a faint ring to press while a ring is being placed, and makes the worn ring
// come off when pressed. Both handlers carry the finger's number, taken from the order of the
// children of "Rings".
void RingPlacing(Node rings, HandSceneManager& scene) {
    Clip beckon(0.9f), idle;
    for (int finger = 0; finger < kFingers; ++finger) {
        const Node ring = rings->Child(finger);
        const Node preview = RingTouch(ring.Button("Preview", {"nails/items/rings", 0}))
                                 .Tint(kWhite.WithAlpha(0.55f))
                                 .Undrawn();
        preview.OnClick(Sounding("common/sparkle"))
            .OnClick(scene, &HandSceneManager::SetSelectedRing, finger);
        ring["Worn"].OnClick(Sounding("common/pop")).OnClick(scene, &HandSceneManager::ClearRing, finger);
        scene.ringPreviews[finger] = preview;
        beckon.On(preview).With(Pulse(0.14f, 0.9f));
        // Sets the scale back to 1, since the pulse can be left at any moment and would otherwise
        // leave the previews at a random size.
        idle.On(preview).Scale({{0, 1}});
    }
    // The clips are handed over only after the loop, when they hold a track for each of the five
    // previews.
    rings.Animate().State("RingsIdle", idle).State("RingsSelect", beckon.Loop());
    scene.ringsAnimator = rings;
}

/// They bob over the nails for a moment, or for as long as nails are being copied.
void Arrows(Node canvas, HandSceneManager& scene) {
    constexpr float kSeconds = 3.2f;
    const Node arrows = canvas.Group("TapHereArrows").Alpha(0);
    for (int finger = 0; finger < kFingers; ++finger) {
        arrows.Picture("Arrow", "nails/ui/nail_arrow")
            .At(kArrows[finger])
            .Turn(kArrowTilts[finger])
            .Scale(0.75f)
            .Plays(Bob(10, 0.8f));
    }
    Animator& animator = arrows.Animate();
    // The arrows fade in over 0.3 seconds and stay. "Leave" needs both the end of the 3.2 seconds
    // and "Copying" being false, so they remain while copying goes on and go once it stops.
    animator.State("Hidden")
        .State("TapHere", Clip(kSeconds).Fade({{0, 0}, {0.3f, 1}}))
        .State("Leave", FadeOut())
        .Add({.from = "TapHere", .to = "Leave", .when = BoolIs("Copying", false), .atEnd = true});
    // Copies the scene's mode into the animator each frame, so nothing that changes the mode needs
    // to know about the arrows. The captured names are references to components, so they outlast
    // this function.
    arrows.EachFrame([&] { animator.SetBool("Copying", scene.copyMode()); });
    scene.tapHereAnimator = arrows;
    scene.tapHereArrowsHolder = arrows;
}

/// Whatever is put on the hand, or taken off, is greeted.
void Cheers(Node hand, const HandSceneManager& scene) {
    CheersOnChange(hand["Bracelet"], [] { return Salon().currentBracelet; });
    for (int finger = 0; finger < kFingers; ++finger) {
        CheersOnChange(hand["Rings"]->Child(finger), [finger] { return Salon().savedRings[finger]; });
        // Shape and paint are compared as a pair, so a change in either one counts. The shape is
        // common to the hand, so a new shape makes all five nails cheer, while a copied texture
        // moves just the nail that got it.
        CheersOnChange(hand[fmt::format("Nail{}", finger)], [&scene, finger] {
            return std::pair(scene.shapeShown(), Salon().nailTextures[finger]);
        });
    }
}

// The targets take position and turn from the nails, though they are children of the canvas. This
// fits only while the hand sits unmoved at the canvas's origin.
void CopyLayer(Node canvas, Node hand, HandSceneManager& scene) {
    const Node layer = canvas.Group("CopyNailsLayer").Hidden();
    for (int finger = 0; finger < kFingers; ++finger) {
        const Node nail = hand[fmt::format("Nail{}", finger)];
        const Node target = layer.Button(fmt::format("Copy{}", finger), "nails/ui/nail_halo")
                                .At(nail->anchoredPosition)
                                .Turn(nail->rotation);
        target.OnClick(Sounding("common/select")).OnClick(scene, &HandSceneManager::CopyNailButton, finger);
    }
    // Directly above the hand, so that while the layer is showing a press on a nail reaches the
    // copy target and not the nail, which would leave the scene.
    layer->SetSiblingIndex(hand->siblingIndex() + 1);
    scene.copyNailsLayer = layer;
}

// Three nodes share one middle, so positions inside them mean the same place and a tattoo can pass
// between resting and editing without being shifted. The area is not drawn and serves as the
// target mask.
TattooControll& Tattoos(Node canvas) {
    const Node area = canvas.Picture("TattooArea", "nails/hands/tattoo_area").At(kTattooMiddle).Undrawn();
    const Node resting = canvas.Group("Tattoos").At(kTattooMiddle);
    const Node editing = canvas.Group("TattooControll").At(kTattooMiddle);
    TattooControll& tattoos = editing.Add<TattooControll>();
    tattoos.targetMask = area;
    tattoos.holder = resting;
    tattoos.tempParent = editing;
    tattoos.ornamentPrefab = OrnamentOfSize(120);
    return tattoos;
}

Node ShapesPopUp(const Stage& stage, FigerMenuManager& menus, HandSceneManager& scene) {
    const Node popup = ListPopUp(stage, "SelectionPopUpNailShapes", 880, kShapesIcon);
    // Reads the shapes from the scene, so they must be set before this runs; with no icons the
    // list would stay empty.
    for (int shape = 0; const Sprite& icon : scene.nailShapeSprites.icons) {
        const Node item = ListItem(popup, GridCell(shape, {3, 3, {210, 205}}), 1.3f,
                                   [&](Node tile) { tile.Picture("Picture", icon).Scale(0.7f); });
        // The counter goes up only here, after the item has been placed with it, so the first icon
        // gets cell 0 and shape 0.
        Closes(item, popup).OnClick(menus, &FigerMenuManager::SetNailShapeIndex, shape++);
    }
    scene.nailShapesContentHolder = ListOf(popup);

    // Asks before a shape change goes through. Dialog already closes it on either answer; the
    // handlers below add confirming or cancelling.
    const Node warning = Dialog(stage, "PopUpDialog", "nails/ui/shape_warning");
    const Node content = ContentOf(warning);
    // Raised from the 85 that Dialog gives it, to leave room for the message below.
    content["Picture"].At(0, 150);
    warning["AnimationHolder/Body"]
        .Picture("HeaderHolder", "common/popup/header")
        .At(0, 335)
        .Label("TextHeader", "", 44, kWhite)
        .At(0, 6);
    // Header and message start empty, so the names of these labels are what other code has to go
    // by to fill them.
    content.Group("TextBG").At(0, -30).Label("TextMessage", "", 30, kPlum).Size(520, 110);
    content["ButtonYes"].OnClick(menus, &FigerMenuManager::ConfirmNailShape);
    content["ButtonNo"].OnClick(menus, &FigerMenuManager::CancelNailShape);
    return popup;
}

void Tools(const Stage& stage, FigerMenuManager& menus, HandSceneManager& scene) {
    const Node tray = Tray(stage.menus, "Tray");
    // The five tools are the icons numbered 0 to 4, so the icon itself serves as the column.
    const auto place = [](SalonIcon icon) { return GridCell(icon, {5, 1, {kTilePitch, 0}}); };
    const auto tool = [&](const char* name, SalonIcon icon) {
        return Tile(tray, name, IconOf(icon))
            .At(place(icon))
            .OnClick(scene, &HandSceneManager::ExitRingSelection)
            .OnClick([&scene, icon] {
                // The copy button is left out because it toggles the mode itself: with copying on,
                // this would turn it off and the button's own handler would turn it straight on
                // again.
                if (icon != kCopyIcon && scene.copyMode()) scene.ToggleCopyNailsMode();
            });
    };
    // Made before the tiles, so that it lies behind the copy button and shows as a glow around it.
    scene.copyButtonBg =
        tray.Picture("CopyGlow", "nails/ui/copy_glow").At(place(kCopyIcon)).Scale(1.15f).Undrawn();

    SelectionPopUp(stage);
    Opens(tool("ButtonShapes", kShapesIcon), ShapesPopUp(stage, menus, scene));
    Offers(tool("ButtonRings", kRingsIcon), SheetGroup("Rings", kRingsIcon));
    Offers(tool("ButtonBracelets", kBraceletsIcon), SheetGroup("Bracelets", kBraceletsIcon));
    Offers(tool("ButtonTattoos", kTattoosIcon), SheetGroup("Tattoos", kTattoosIcon));
    tool("ButtonCopy", kCopyIcon).OnClick(PlayClick).OnClick(scene, &HandSceneManager::ToggleCopyNailsMode);
}

}  // namespace

void WholeHand(const Stage& stage) {
    const Node canvas = stage.canvas;
    FigerMenuManager& menus = NailMenus(stage);
    HandSceneManager& scene = stage.scene.Group("HandSceneManager").Add<HandSceneManager>();
    scene.xSprite = "nails/ui/take_off";

    canvas["Background"].On(Gesture::Down, scene, &HandSceneManager::ExitRingSelection);
    canvas.Particles("Twinkles", Twinkles({760, 800}, 3));
    // Passing the scene lets DecoratedHand fill in the display part of it, which later steps rely
    // on.
    const Node hand = DecoratedHand(canvas, scene);
    RingPlacing(hand["Rings"], scene);
    Cheers(hand, scene);
    CopyLayer(canvas, hand, scene);
    Arrows(canvas, scene);
    TattooControll& tattoos = Tattoos(canvas);
    Tools(stage, menus, scene);

    // Saves the tattoos before the caller binds the loading of another scene.
    const auto wayOut = [&](Node button) {
        return button.OnClick(PlayClick).OnClick(tattoos, &TattooControll::SaveTattooData);
    };
    // Pressing a nail opens that finger's own scene, so the number goes along with the request.
    for (int finger = 0; finger < kFingers; ++finger) {
        wayOut(hand[fmt::format("Nail{}", finger)])
            .OnClick(menus, &FigerMenuManager::LoadSceneWithFingerIndex, finger);
    }
    wayOut(NextButton(stage.top)).OnClick(menus, &FigerMenuManager::LoadSceneWithTransition, "GameplayFinal");
    // The hand selection is asked for before the load, so that the request is already set when the
    // home scene comes up.
    wayOut(PictureButton(stage.top, "ButtonHands", IconOf(kHandsIcon), 0.66f).At(-75, kTopLeft.y))
        .OnClick(menus, &FigerMenuManager::ShowHandSelection, true)
        .OnClick(menus, &FigerMenuManager::LoadSceneWithTransition, "FingerMainScene");

    // WayHome has already bound its load, so saving comes second here. It still runs within the
    // same press, while the curtain has yet to close before "LoadScene" fires.
    WayHome(stage, menus).OnClick(tattoos, &TattooControll::SaveTattooData);
    AfterAsking(stage, RoundButton(stage.top, "ButtonReset", Icon::Reset).At(75, kTopLeft.y), "PopUpReset",
                "replay")
        .OnClick(menus, &FigerMenuManager::HandSceneResetButon);
}

}  // namespace playhouse::nails
