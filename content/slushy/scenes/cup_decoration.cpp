/*
 * Lays out the scene where a cup gets a pattern, stickers and finger paint, and wires its buttons
 * to the scene object. The cup is built twice from the same parts, once on screen and once in the
 * photo studio, and the scene holds both sets. Three tools in the tray call the scene to show the
 * pop-ups built here. The sticker and paint pop-ups find their targets by path under the on-screen
 * cup, so Cups has to run before them.
 */
#include "content/common/effects.h"
#include "content/common/gizmo.h"
#include "content/common/hints.h"
#include "content/common/motions.h"
#include "content/common/trays.h"
#include "content/slushy/scenes/cup.h"
#include "content/slushy/scenes/scenes.h"
#include "games/slushy/cup_decoration_scene.h"

namespace playhouse::slushy {
namespace {

using Scene = CupDecorationScene;

// Both masks of a cup and both entries of CupMaskSprites use this one picture, so that pattern,
// paint and stickers end at the same outline.
constexpr const char* kPrintMask = "slushy/cup/print_mask";
constexpr Grid kToolGrid{.columns = 4, .pitch = {170, 0}};
constexpr std::array kPaints{Rgb(0xFF4560), Rgb(0xFF9838), Rgb(0xFFD445), Rgb(0x6BD133),
                             Rgb(0x3CA8FF), Rgb(0x9A66EE), Rgb(0xFF8FBE), kWhite};

// Adds the layers for print, paint and stickers to either cup. Pattern and painting share the
// first mask, with the paint over the pattern. Stickers get a second mask of the same shape, which
// puts them above the paint, and the front picture goes over them all.
Scene::Print PrintedFront(Node cup) {
    const Node mask = cup.Picture("CupMask", kPrintMask).Masks();
    // The clear tint keeps the first cell of the sheet from showing until a pattern is chosen.
    const Node pattern =
        mask.Picture("Pattern", Sprite("slushy/cup/patterns", 0)).At(0, -24).Tint(kClearWhite);
    const Node painting = mask.RawPicture("Painting", kCupSize);
    const Node stickerMask = cup.Picture("CupMask2", kPrintMask).Masks();
    CupFront(cup);
    return {.CupMask = mask, .CupMask2 = stickerMask, .CupPattern = pattern, .paintedTex = painting};
}

/// The cup and its copy. Returns the one on screen.
Node Cups(const Stage& stage, Scene& scene) {
    const Node cup = CupOnCoaster(stage.canvas, {0, -134});
    CaptureImage& capture = PhotoStudio(stage, kCupSize);
    const Node copy = *capture.SC_CupImageRect;
    // One function builds both sets, so the copy has the same node names and places as the cup.
    // That is why "CupMask2" can be looked up on either of them below.
    scene.cups = {PrintedFront(cup), PrintedFront(copy)};
    scene.CupMaskSprites = {kPrintMask, kPrintMask};

    capture.StickersHolderMask = cup["CupMask2"];
    capture.SC_StickersHolderMask = copy["CupMask2"];
    // Only the on-screen cup gets this holder. StickerPopUp finds it later as
    // "CupMask2/StickersHolder", so its name and parent must stay as they are.
    capture.StickersHolder = cup["CupMask2"].Group("StickersHolder");
    // Wider than the cup by most of a sticker, so that one can reach the edge but never be lost beyond it.
    cup.Group("Walls").Solid(EdgeShape{{{-250, 260}, {250, 260}, {210, -290}, {-210, -290}}, true});

    const Node stars = cup.Particles("Stars", StarBurst(620));
    // Pleased bursts its stars at once. Proud waits 0.3 seconds, when the hop is on its way up
    // from its dip at 0.12 to its peak at 0.38.
    cup.Animate()
        .State("Still")
        .State("Pleased", Squash().Call(0, Bursting(stars)).Call(0, Sounding("common/sparkle")))
        .State("Proud", CupHopping().Call(0.3f, Bursting(stars)).Call(0, Sounding("common/select")));
    cup.Particles("Twinkles", Twinkles({420, 520}, 2));
    return cup;
}

/// A popup that is a page of tiles, "Tiles/Button1" onwards. A short last row is centred.
Node Catalogue(const Stage& stage, Scene& scene, std::string name, const std::vector<Sprite>& pictures,
               int columns, void (Scene::*select)(int), void (Scene::*close)()) {
    const Grid grid{.columns = columns, .rows = 4, .pitch = {140, 160}};
    // The width follows the columns: five make 5 * 140 + 90 = 790, and four make 650. The height
    // is fixed and does not follow the number of pictures.
    const Node popup = PopUp(stage.popUps, std::move(name), {columns * grid.pitch.x + 90, 850});
    const Node tiles = ContentOf(popup).Group("Tiles").At(0, -6);
    const int count = static_cast<int>(std::ssize(pictures));
    // Integer division finds the first tile of the last row. With 12 pictures in 5 columns it is
    // 11 / 5 * 5 = 10, so two tiles are left, and they move right by (5 - 2) * 140 / 2 = 210. A
    // full last row gets a shift of zero. The column count must not be zero.
    const int lastRowStart = (count - 1) / columns * columns;
    const Vec2 lastRowShift{(columns - (count - lastRowStart)) * grid.pitch.x / 2, 0};
    for (int item = 0; item < count; ++item) {
        // Names count from 1, but the handler is given the index from 0, which is also the
        // picture's place in the sheet.
        Tile(tiles, fmt::format("Button{}", item + 1), pictures[item])
            .At(GridCell(item, grid) + (item >= lastRowStart ? lastRowShift : Vec2{0}))
            .Scale(0.92f)
            .OnClick(scene, select, item);
    }
    // The offset is added to the place that CloseButton chose, so it nudges the button and does
    // not set its position.
    CloseButton(popup).OnClick(scene, close)->anchoredPosition += Vec2{-16, 20};
    return popup;
}

void PatternPopUp(const Stage& stage, Scene& scene, Node cup) {
    const Node popup =
        Catalogue(stage, scene, "PopUpPatterns", Sheet("slushy/cup/pattern_icons", GameData::kPatternCount),
                  5, &Scene::ButtonSelectPatternClicked, &Scene::ButtonClosePopUpPatternClicked);
    scene.PopUpPatterns = popup;
    scene.PatternButtonsHolder = ContentOf(popup)["Tiles"];
    scene.PatternSprites = Sheet("slushy/cup/patterns", GameData::kPatternCount);
    // Each tile already has the scene's select handler from Catalogue, and this adds a second one
    // for the cup. The cup is pleased only if no pop-up is open at the moment this handler runs.
    for (const Ref<Object>& tile : scene.PatternButtonsHolder->children()) {
        Node(*tile).OnClick([cup] {
            if (!IsPopUpOpen()) cup.Animate().Play("Pleased");
        });
    }
}

void StickerPopUp(const Stage& stage, Scene& scene, Node cup) {
    const std::vector<Sprite> pictures = Sheet("slushy/cup/stickers", GameData::kStickerCount);
    const Node popup = Catalogue(stage, scene, "PopUpStickers", pictures, 4,
                                 &Scene::ButtonSelectStickerClicked, &Scene::ButtonClosePopUpStickerClicked);
    scene.PopUpStickers = popup;
    scene.StickerButtonsHolder = ContentOf(popup)["Tiles"];

    Stickers& stickers = stage.camera.Add<Stickers>();
    // Stickers go into the holder under the cup's second mask, so the mask clips whatever hangs
    // over the edge.
    stickers.StickersHolder = cup["CupMask2/StickersHolder"];
    stickers.decorationTransform = SlushyGizmo(stage.canvas);
    // The maker captures its picture by value, because it is kept in StickerPrefabs after the
    // local list of pictures is gone. Makers stand in the same order as the tiles, so a tile's
    // index also fits its sticker.
    for (const Sprite& picture : pictures) {
        stickers.StickerPrefabs.push_back(
            [picture](Object& holder) -> Object& { return Draggable(holder, "Sticker", picture); });
    }
    scene.stickers = stickers;
}

/// A shelf of paint pots that leaves the cup in plain view.
void PaintingPopUp(const Stage& stage, Scene& scene, Node cup) {
    const Node popup = Drawer(stage.popUps, "PopUpFingerPainting", 310);
    // The back key takes the same way out as the close button, not the accept button.
    popup.Get<Menu>().onBackKey = [&scene] { scene.ButtonClosePopUpFingerPaintingClicked(); };
    const Node shelf = ContentOf(popup);
    // The marker is added before the pots, so that it lies beneath them.
    scene.ColorButtonBG = shelf.Picture("ColorButtonBG", "slushy/cup/paint_chosen").Plays(Spin());
    for (int paint = 0; paint < std::ssize(kPaints); ++paint) {
        // The pot's index picks its cell in the sheet, its place on the shelf and its entry in
        // paintingColors, so the sheet must follow the order of kPaints. The shift to the left
        // leaves the right end of the shelf to the two round buttons.
        shelf.Button(fmt::format("ButtonColor{}", paint + 1), Sprite("slushy/cup/paint_pots", paint))
            .At(GridCell(paint, {.columns = 4, .rows = 2, .pitch = {140, 132}}) + Vec2{-84, -10})
            .OnClick(scene, &Scene::ButtonChangeColorClicked, paint);
    }
    RoundButton(shelf, "ButtonAccept", Icon::Yes)
        .At(296, 58)
        .OnClick(scene, &Scene::ButtonAcceptFingerPaintingClicked)
        .OnClick([cup] { cup.Animate().Play("Pleased"); });
    RoundButton(shelf, "ButtonClose", Icon::Close)
        .At(296, -76)
        .OnClick(scene, &Scene::ButtonClosePopUpFingerPaintingClicked);

    scene.PopUpFingerPainting = popup;
    // Painting happens on the raw picture that PrintedFront put under the first mask of the
    // on-screen cup.
    scene.paintEngine = cup["CupMask/Painting"].With<Pendravel>();
    // This dereferences paintEngine, so it has to come after the line that sets it.
    SwishesWhilePainting(popup, *scene.paintEngine);
    scene.paintingColors = {kPaints.begin(), kPaints.end()};
    scene.inkBrush = Texture::Load("slushy/cup/brush");
    scene.maskTexture = Texture::Load("slushy/cup/paint_mask");
}

void Tools(const Stage& stage, Scene& scene, Node cup) {
    const Node tray = Tray(stage.menus, "BottomMenu");
    const auto tool = [&](std::string name, int place) {
        // One number serves as both the slot in the tray and the cell in the sheet of tools, so
        // moving a tool also means reordering its picture.
        return Tile(tray, std::move(name), Sprite("slushy/cup/tools", place)).At(GridCell(place, kToolGrid));
    };
    tool("ButtonPattern", 0).OnClick(scene, &Scene::ButtonShowPopUpPatternClicked);
    tool("ButtonSticker", 1).OnClick(scene, &Scene::ButtonShowPopUpStickerClicked);
    tool("ButtonPaint", 2).OnClick(scene, &Scene::ButtonShowPopUpFingerPaintingClicked);
    // Replay takes the fourth slot of the grid, after the three tools, and is a round button
    // without a cell in their sheet.
    RoundButton(tray, "ButtonReplay", Icon::Replay)
        .At(GridCell(3, kToolGrid))
        .OnClick(scene, &Scene::ButtonReplayClicked)
        .OnClick([cup] { cup.Animate().Play("Pleased"); });
}

}  // namespace

void CupDecoration(const Stage& stage) {
    Scene& scene = stage.camera.Add<Scene>();
    // The rest of the setup captures this node or looks up nodes under it, so it is built first.
    const Node cup = Cups(stage, scene);
    Tools(stage, scene, cup);
    PatternPopUp(stage, scene, cup);
    StickerPopUp(stage, scene, cup);
    PaintingPopUp(stage, scene, cup);

    scene.PopupAreYouSure = HomePrompt(stage, scene);
    GemCounter(stage.top);
    NextButton(stage.top).OnClick(scene, &Scene::ButtonNextClicked).OnClick([cup] {
        cup.Animate().Play("Proud");
    });
    // The hint adds the pattern tool's cell to the tray's place, so it follows the tool if the
    // grid changes. The negative height flips it upside down.
    Hints<Tutorial1>(stage.canvas, {{.from = kTrayPlace + GridCell(0, kToolGrid), .scale = {1, -1}}});
}

}  // namespace playhouse::slushy
