/*
 * Runs the tile tray, the unlocking of items and the looks of tiles in one bare scene, built
 * afresh for each test. The scene is laid out as it loads and hands over the arrow scroller,
 * through which the tests read how far the row has moved, from 0 to 1. Payment is tested on the
 * shared wallet and the recorded requests, with no use of the tray.
 */
#include "content/common/trays.h"

#include "content/common/gizmo.h"
#include "content/common/hints.h"
#include "content/common/palette.h"
#include "games/common/unlock.h"
#include "shell/bridge/service.h"
#include "shell/state/wallet.h"
#include "tests/support/playthrough.h"

namespace playhouse {
namespace {

/// A bare scene with a tray of thirteen tiles, and the other things that games share.
struct Trays : Playthrough {
    Trays() {
        Launch();
        Scenes().Add("Bare", [this](Node scene) {
            scene.MainCamera().With<Service>();
            const Node canvas = scene.Canvas("Canvas");
            canvas.Wash("Background", kMint);
            Draggable(canvas, "Sticker", "common/gem").At(0, 200);
            SlushyGizmo(canvas);
            const ScrollingTiles row = TileRow(Tray(canvas, "Tray"));
            for (int n = 0; n < 13; ++n) Tile(row.content, fmt::format("Tile{}", n), "common/gem");
            arrows = row.arrows;
            Hints<Tutorial1>(canvas, {{.from = {-60, -580}, .scale = {1, -1}}});
        });
        Load("Bare");
        Wait(0.5f);
    }

    // Returns the position at the moment of release, before any gliding has moved the row further.
    float Hold(const char* arrow, float seconds) {
        Down(arrow), Wait(seconds), Up();
        return position();
    }
    float position() const { return arrows->scrollRect->horizontalPosition(); }

    // Set while the scene is laid out, so it may be used only after Load.
    Ref<ArrowScroller> arrows;
};

TEST_F(Trays, AHeldArrowScrollsAsFarAsTheEnds) {
    const float reached = Hold("ButtonScrollNext", 1);
    EXPECT_NEAR(reached, 0.3f, 0.02f);
    Wait(1);
    EXPECT_FLOAT_EQ(position(), reached);
    // At about 0.3 a second, four more seconds would carry the row well past the end, but it must
    // stop at 1.
    EXPECT_NEAR(Hold("ButtonScrollNext", 4), 1, 0.001f);
    EXPECT_TRUE(IsTouchable(*Find("Tile12")));

    arrows->glides = true;
    const float letGoAt = Hold("ButtonScrollPrev", 1);
    Wait(2);
    // The way back lowers the position, so the glide after the release shows as a positive
    // difference.
    EXPECT_NEAR(letGoAt - position(), 0.08f, 0.01f);

    const float rest = position();
    arrows->SetEnabled(false);
    EXPECT_FLOAT_EQ(Hold("ButtonScrollPrev", 1), rest);
}

TEST_F(Trays, AnUnlockCostsAVideoOrFiftyGems) {
    // A video on offer is asked for even when the gems would do, and 80 stay 80. Without one,
    // exactly 50 is enough and leaves 0, while 49 is refused and kept.
    const struct {
        int videos, gems;
        Payment payment;
        int gemsLeft, requests;
    } cases[] = {{1, 80, Payment::VideoAsked, 80, 1},
                 {0, 50, Payment::Paid, 0, 0},
                 {0, 49, Payment::TooFewGems, 49, 1}};
    for (const auto& c : cases) {
        GlobalValue::VideoAppear.Set(c.videos);
        Gems.Set(c.gems);
        TakeRequests();
        EXPECT_EQ(UnlockByVideoOrGems(VideoOrder::CottonItem), c.payment);
        EXPECT_EQ(Gems.Get(), c.gemsLeft);
        EXPECT_EQ(std::ssize(TakeRequests()), c.requests);
    }
}

TEST_F(Trays, TilesLookChosenOrLocked) {
    const auto look = [](const char* tile) { return Find<Image>(tile)->sprite; };
    Find<ItemTile>("Tile1")->Choose();
    // Choosing a second tile must turn the first one plain again.
    Find<ItemTile>("Tile0")->Choose();
    ShowLockBadge(*Find("Tile2"), true);
    Tutorial1::Instance()->ShowPointerAndTapOnPosition(0);
    Tap("Sticker");
    Wait(0.4f);
    Drag("ButtonScale", Spot(560, 840));
    EXPECT_EQ(look("Tile0"), TileSprite(TileLook::Chosen));
    EXPECT_EQ(look("Tile1"), TileSprite(TileLook::Plain));
    EXPECT_EQ(look("Tile2"), TileSprite(TileLook::Locked));
    Shot("framework/tray_gizmo_and_hand");
}

}  // namespace
}  // namespace playhouse
