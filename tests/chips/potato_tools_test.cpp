#include "games/chips/peel/peel_potato_scene.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

constexpr Vec2 kHome{0, -400};
constexpr Vec2 kPotato{-150, 200};
constexpr Vec2 kTap{150, 200};
constexpr Vec2 kNowhere{0, 500};
constexpr Vec2 kNudge{0, 30};

/// The hose, a potato, and a tap beside it that is no potato. The sink's controller only counts the hits.
class ChipsHose : public EngineTest {
protected:
    ChipsHose() {
        Show([this](Node canvas) {
            canvas.Group("Potato").At(kPotato).Tagged("Potato").Trigger(CircleShape{80});
            canvas.Group("Tap").At(kTap).Trigger(CircleShape{80});
            const Node tool = canvas.TouchArea("Hose", {100, 100}).At(kHome);
            hose = tool.Add<WaterHose>();
            hose->TestPoint = tool;
            hose->animWater = tool.Animate().State("default").State("clean");

            const Node sink = canvas.Group("Sink").Hidden();
            hose->pps = sink.Add<PeelPotatoScene>();
            hose->pps->DirtImage = sink.Picture("Dirt", Texture::Make(4, 4));
            hose->pps->WaterDrops = sink.Picture("Drops", Texture::Make(4, 4));
            hose->pps->psWaterDrops = {sink.Particles("Splashes", {.rate = 10, .loop = true})};
        });
    }

    /// The finger stays down, and the hose has time to catch up and to test.
    void HoldAt(Vec2 place) {
        Move(place + kNudge);
        Pass(1);
    }
    bool Splashing() const { return hose->washing() && hose->pps->psWaterDrops[0]->playing(); }

    Ref<WaterHose> hose;
};

TEST_F(ChipsHose, ItsJetsRunOnOverWhatIsNoPotatoAndStopOverNothing) {
    Down(kHome);
    Move(kHome + kNudge);
    HoldAt(kPotato);
    EXPECT_TRUE(Splashing());
    const int hits = hose->pps->dirtWashPhase;
    EXPECT_GT(hits, 0);

    HoldAt(kTap);
    EXPECT_TRUE(Splashing()) << "the tap is no potato, but it is something";
    EXPECT_EQ(hose->pps->dirtWashPhase, hits);

    HoldAt(kNowhere);
    EXPECT_FALSE(Splashing());
    EXPECT_FALSE(hose->pps->psWaterDrops[0]->playing());
    Up();
}

}  // namespace
}  // namespace playhouse
