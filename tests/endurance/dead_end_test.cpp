/*
 * Plays a game through to count its frames, then breaks it off once in each of six stretches of
 * that length, sometimes lets a monkey loose, and finds the way back to the hub. The break is an
 * exception thrown out of the frame hook, so it can fall inside any step of the road. After the
 * last break the game must still play to its end.
 */
#include "tests/support/doors.h"
#include "tests/support/roads.h"
#include "tests/support/way_out.h"

namespace playhouse {
namespace {

/// A game, and whether locked things are opened by videos. `--gtest_random_seed=N` plays it another way.
class Unbreakable : public Playthrough, public testing::WithParamInterface<std::tuple<Door, bool>> {
protected:
    struct Distracted {};

    Unbreakable() {
        seed += GTEST_FLAG_GET(random_seed);
        options.flags.video = std::get<bool>(GetParam()) ? 1 : 0;
    }

    /// Returns the frames that it took.
    int PlayToTheEnd() {
        const std::int64_t start = Time().frame();
        PlayWhole(*this, std::get<Door>(GetParam()));
        return static_cast<int>(Time().frame() - start);
    }

    void PlayFor(int frames) {
        framesLeft_ = frames;
        try {
            PlayToTheEnd();
        } catch (const Distracted&) {
            if (Input().pointerHeld()) Up();
        }
        // A game that ends before its count runs out would otherwise carry the count into the
        // monkey's play or the search for the hub, where nothing catches the throw.
        framesLeft_ = -1;
    }

private:
    void Frame(App::Drawing drawing) override {
        Player::Frame(drawing);
        if (framesLeft_-- == 0) throw Distracted{};
    }

    // Counts down to the throw: from 3, the fourth frame throws. From -1 it moves away from zero,
    // so play goes on.
    int framesLeft_ = -1;
};

TEST_P(Unbreakable, AGameLeftOrMauledAtAnyMomentCanBePlayedAgain) {
    constexpr int kMoments = 6;
    constexpr float kMaulingSeconds = 30;
    Boot();
    const int stretch = PlayToTheEnd() / kMoments;

    Chance chance(seed);
    for (int moment = 0; moment < kMoments; ++moment) {
        PlayFor(moment * stretch + chance.Int(1, stretch));
        SCOPED_TRACE("Left in " + Scenes().active());
        // With seed 1, moments 2 and 5 skip the mauling and go straight from the break to the
        // search.
        if ((moment + seed) % 3 != 0) Monkey(kMaulingSeconds);
        FindTheHub(*this);
        ASSERT_THAT(TakeFaults(), testing::IsEmpty());
    }
    PlayToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Games, Unbreakable, testing::Combine(testing::ValuesIn(kDoors), testing::Bool()),
                         [](const auto& test) {
                             return fmt::format("{}_{}", std::get<Door>(test.param).area,
                                                std::get<bool>(test.param) ? "videos" : "gems");
                         });

}  // namespace
}  // namespace playhouse
