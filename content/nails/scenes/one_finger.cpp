/*
 * Builds the scene in which a single nail is painted and decorated. FingerSceneManager holds the
 * nail's mask, decorations and undo history, while PaintSetUp holds the brush's texture, colours
 * and engine; both are filled step by step by the helpers. BigNail must come before the brush, the
 * hint, the tools and the undo buttons, since these use the "Nail" node, the paint engine or the
 * undo manager that it creates. The polish tool has its own list, and the other tools offer their
 * groups in the shared selection popup.
 */
#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/common/trays.h"
#include "content/nails/scenes/brush.h"
#include "content/nails/scenes/parts.h"
#include "content/nails/scenes/scenes.h"
#include "games/nails/finger_scene_manager.h"

namespace playhouse::nails {
namespace {

constexpr Vec2 kNailPlace{0, 130};
// A colour's position is the number handed to SetUpPaintColor, so reordering changes which number
// means which colour. The sixteen entries fill the 4 by 4 grid in PolishPopUp.
constexpr std::uint32_t kPolishes[] = {0xF5384F, 0xFF8FBE, 0xF0457E, 0xFF7F66, 0xFF9838, 0xFFD445,
                                       0xB6E84A, 0x3FC46B, 0x6FE0C8, 0x22B5C9, 0x8FD6FF, 0x3F6FF0,
                                       0xD9C4FF, 0x9A66EE, 0x7A2E8C, 0xFFFFFF};
// Each name is both a tile's file name and, by its position, a cell of the icon sheet. Twelve
// names fill the shared popup exactly.
constexpr std::array kGlitters{"pink",    "gold",     "aqua",   "violet", "ruby", "silver",
                               "emerald", "midnight", "sunset", "frost",  "lime", "confetti"};
constexpr std::array kPatterns{"polka_dots", "candy_stripes", "hearts",  "stars",  "rainbow", "daisies",
                               "gingham",    "leopard",       "mermaid", "zigzag", "melon",   "sprinkles"};

/// A group of seamless tiles for the brush, with a sheet of bottles for its buttons.
ContentDataAsset TileGroup(std::string name, SalonIcon icon, std::string_view kind,
                           std::span<const char* const> tiles) {
    ContentDataAsset group{
        std::move(name), IconOf(icon), {}, Sheet(fmt::format("nails/items/{}_icons", kind))};
    // The kind gives both paths: "glitter" with "pink" loads "nails/glitters/pink", while the
    // buttons come from "nails/items/glitter_icons".
    for (const char* tile : tiles) group.content.emplace_back(fmt::format("nails/{}s/{}", kind, tile));
    return group;
}

// The painted surface lies inside the mask and is cut to the nail's shape. Rim and decorations are
// siblings made after it, so they are drawn over the paint and are not clipped.
void BigNail(Node canvas, FingerSceneManager& scene, PaintSetUp& paints) {
    const Node nail = canvas.Group("Nail").At(kNailPlace);
    // Set before the surface is made, because the surface starts out showing this texture.
    paints.mainTexture = "nails/nail/bare";
    const Node mask = nail.Picture("Mask", {"nails/nail/masks", 0}).Masks();
    const Node surface = mask.RawPicture("PaintEngine", kNailSize, paints.mainTexture.texture());
    nail.Picture("Rim", {"nails/nail/rims", Salon().currentNailShape});

    paints.paintEngine = surface.Add<Pendravel>();
    paints.drawPoint = surface.Group("DrawPoint");
    scene.paintUndoManager = surface.Add<PaintUndoManager>();
    // The mask starts as cell 0; the scene gets its node together with the shapes' sprites, so it
    // can put another shape there.
    scene.nailShapeMask = mask;
    scene.nailShapeSprites = NailShapes();
    scene.holder = nail.Group("Decorations");
    scene.tempParent = nail.Group("TempParent");
    scene.ornamentPrefab = OrnamentOfSize(110);
}

Node PolishPopUp(const Stage& stage, FingerSceneManager& scene, PaintSetUp& paints) {
    const Node popup = ListPopUp(stage, "NailPolishSelectionPopUp", 940, kPolishIcon);
    for (int polish = 0; polish < std::ssize(kPolishes); ++polish) {
        // Capturing the loop variable by reference is fine here because ListItem calls the
        // function before it returns. The press handler below outlives the loop and so gets the
        // number by value.
        const Node item = ListItem(popup, GridCell(polish, {4, 4, {160, 172}}), 1.05f,
                                   [&](Node tile) { PolishBottle(tile).Tint(Rgb(kPolishes[polish])); });
        Closes(item.OnClick(paints, &PaintSetUp::SetUpPaintColor, polish), popup);
    }
    // Both managers work on the same list node, so its children must stay in the order of
    // kPolishes.
    paints.colorsHolder = scene.nailPolishContentHolder = ListOf(popup);
    return popup;
}

void Tools(const Stage& stage, FingerSceneManager& scene, PaintSetUp& paints) {
    const Node tray = Tray(stage.menus, "Tray");
    // Every tool first lets go of the selected decoration, ahead of whatever the caller binds
    // next.
    const auto tool = [&](const char* name, SalonIcon icon) {
        return Tile(tray, name, IconOf(icon))
            .At(GridCell(icon - kPolishIcon, {6, 1, {128, 0}}))
            .Scale(0.85f)
            .OnClick(scene, &FingerSceneManager::Deselect);
    };
    // Must come before the loop below, which walks the item list that this popup hands to the menu
    // manager.
    SelectionPopUp(stage);
    // One burst on the nail serves all the shared items. Polish bottles are in another list and do
    // not set it off.
    const auto stars = Bursting(stage.canvas["Nail"].Particles("Stars", StarBurst()));
    for (const Ref<Object>& item : stage.canvas.Get<FigerMenuManager>().itemsHolder->children())
        Node(*item).OnClick(stars);
    // The icons' numbers run from kPolishIcon, 5, to kRhinestonesIcon, 10. Subtracting the first
    // gives columns 0 to 5 of the tray.
    Opens(tool("ButtonPolish", kPolishIcon), PolishPopUp(stage, scene, paints));
    Offers(tool("ButtonGlitter", kGlitterIcon),
           TileGroup("GlitteryNailPolish", kGlitterIcon, "glitter", kGlitters));
    Offers(tool("ButtonPatterns", kPatternsIcon), TileGroup("Patterns", kPatternsIcon, "pattern", kPatterns));
    Offers(tool("ButtonStickers", kStickersIcon), SheetGroup("Stickers", kStickersIcon));
    Offers(tool("ButtonDecals", kDecalsIcon), SheetGroup("Decals", kDecalsIcon));
    Offers(tool("ButtonRhinestones", kRhinestonesIcon), SheetGroup("Rhinestones", kRhinestonesIcon));
}

}  // namespace

void OneFinger(const Stage& stage) {
    const Node canvas = stage.canvas;
    FigerMenuManager& menus = NailMenus(stage);
    FingerSceneManager& scene = stage.scene.Group("FingerSceneManager").Add<FingerSceneManager>();
    PaintSetUp& paints = stage.scene.Group("PaintSetUpManager").Add<PaintSetUp>();
    scene.paintSetUpManager = paints;

    // Not on the press: a tap that lets a decoration go leaves no dab of polish, while a stroke paints.
    canvas["Background"]
        .On(Gesture::Up, scene, &FingerSceneManager::Deselect)
        .On(Gesture::Drag, scene, &FingerSceneManager::Deselect);
    canvas.Particles("Twinkles", Twinkles({760, 1000}, 3));
    scene.fingerSprites = SkinsIn("fingers");
    // The first skin is just the starting picture; the scene holds both the node and all the
    // skins, so it can show another.
    scene.fingerImageHolder = canvas.Picture("Finger", scene.fingerSprites[0]).At(0, -240);
    BigNail(canvas, scene, paints);
    StrokeHint(canvas["Nail"]);
    Brush(canvas, *paints.paintEngine);
    BottleInUse(canvas, paints);
    Tools(stage, scene, paints);

    const auto button = [&](const char* name, Icon icon, Vec2 place) {
        return RoundButton(stage.top, name, icon).At(place).OnClick(PlayClick);
    };
    // The undo manager is dereferenced while binding, so it has to exist by now and not just when
    // the button is pressed.
    button("ButtonUndo", Icon::Undo, {-318, 290})
        .OnClick(*scene.paintUndoManager, &PaintUndoManager::UndoLastStep);
    button("ButtonRedo", Icon::Redo, {318, 290})
        .OnClick(*scene.paintUndoManager, &PaintUndoManager::RedoLastStep);
    // The reset is bound to the dialog's "ButtonYes", so pressing the round button alone changes
    // nothing.
    AfterAsking(stage, RoundButton(stage.top, "ButtonReset", Icon::Reset).At(kTopLeft), "PopUpReset",
                "replay")
        .OnClick(scene, &FingerSceneManager::ResetButton);
    // Saving is bound before loading, so the nail is stored by the time the scene change is asked
    // for.
    button("ButtonDone", Icon::Yes, kTopRight)
        .Plays(Pulse(0.06f))
        .OnClick(scene, &FingerSceneManager::SaveNailData)
        .OnClick(menus, &FigerMenuManager::LoadSceneWithTransition, "GameplayHand");
}

}  // namespace playhouse::nails
