/*
 * Tests the strip of models by swiping, tapping and answering video requests. Begin boots in the
 * given unlock mode and enters the picker; the Carousel tells which model is centred, and Badged
 * which ones still ask for a video. A second Begin within a test restarts the app on the same
 * store.
 */
#include "games/tattoo/carousel.h"
#include "games/tattoo/tattoo_game_data.h"
#include "tests/support/tattoo_road.h"

namespace playhouse::tattoo {
namespace {

using testing::Contains;
using testing::ElementsAre;

class TattooPicker : public Playthrough {
protected:
    void Begin(int video) {
        options.flags.video = video;
        Boot();
        road.Enter();
    }
    static std::vector<int> Badged() {
        std::vector<int> models;
        for (int model = 0; model < TattooGameData::kModelCount; ++model) {
            if (Find(fmt::format("Model{}/VideoBadge", model))) models.push_back(model);
        }
        return models;
    }

    Road road{*this};
};

TEST_F(TattooPicker, ASwipeMovesOnePanelAtMostAndTheStripComesToRest) {
    struct Swipe {
        float from, to;
        int centred;
    };
    Begin(0);
    // The rows run in order, each from where the last one ended. A swipe to the left goes one
    // model on, however long; 150 pixels are too few to leave model 1, and both ends of the strip
    // hold.
    for (const auto [from, to, centred] : {Swipe{100, 700, 0},
                                           {790, 10, 1},
                                           {500, 350, 1},
                                           {700, 100, 2},
                                           {700, 100, 3},
                                           {700, 100, 3},
                                           {300, 500, 2}}) {
        Drag({from, 700}, {to, 700});
        Wait(1.5f);
        EXPECT_EQ(Find<Carousel>()->centred(), centred) << from << " to " << to;
        EXPECT_NEAR(Find(fmt::format("Model{}", centred))->position().x, 0, 0.01f);
    }

    // Model 2 is centred after the last swipe, so this tap lands beside it.
    Tap({780, 700});
    Wait(4);
    EXPECT_EQ(Scenes().active(), "SelectModel") << "Only the model in the middle can be chosen";
    EXPECT_THAT(Badged(), testing::IsEmpty());
}

TEST_F(TattooPicker, AVideoOpensAModelForGood) {
    // A stored 1 does not open model 1, which keeps its badge below; a watched video stores 22.
    Prestore([](Store& store) { store.SetInt("player1", 1); });
    Begin(1);
    Shot("tattoo/picker");
    EXPECT_THAT(Badged(), ElementsAre(1, 2, 3));
    road.SlideTo(2);
    Press("Model2");
    EXPECT_THAT(TakeRequests(), Contains("show_Inter_Video_Ad 24"));
    Answer("GetVideoCallback", "false");
    Wait(3);
    EXPECT_THAT(Badged(), ElementsAre(1, 2, 3));

    Press("Model2");
    // The answer alone leads on to the hospital, without another press.
    Answer("GetVideoCallback", "true");
    Until("Hospital");
    EXPECT_EQ(TattooData().selectedModel, 2);

    Begin(1);
    EXPECT_EQ(Prefs().GetInt("player2"), 22);
    EXPECT_THAT(Badged(), ElementsAre(1, 3));
    road.ChooseModel(2);
}

}  // namespace
}  // namespace playhouse::tattoo
