/*
 * Drives a real Painter whose finished strokes go into a PaintHistory, then undoes and redoes them
 * and compares the drawing with what was seen before. Undo redraws the remaining steps from the
 * newest usable snapshot, which the history writes to a folder after every tenth step. The random
 * runs keep their own stack of expected pictures, one more than there are steps; the shorter tests
 * pin down single rules such as stickers, depth and lock areas.
 */
#include "framework/paint/paint_history.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

#include "framework/paint/painter.h"
#include "platform/store/files.h"
#include "platform/store/scratch_folder.h"
#include "tests/paint/grid.h"

namespace playhouse {
namespace {

namespace fs = std::filesystem;
using namespace grid;
using testing::ElementsAre;

// The generator has a fixed seed, so a failing move number can be reached again. The painter's
// callback uses surface and history, which are therefore declared before it and outlive it.
class PaintHistoryTest : public testing::Test {
protected:
    int Roll(int sides) { return static_cast<int>(random() % sides); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Roll(256)); }

    /// Mostly blending brushes, so that a step drawn twice or out of turn shows.
    void ChooseAnyBrush() {
        surface.drawMode = static_cast<DrawMode>(Roll(4));
        surface.brushMode = static_cast<BrushProperties>(Roll(4));
        surface.vectorBrushType = static_cast<VectorBrush>(Roll(2));
        surface.paintColor = {Byte(), Byte(), Byte(), Byte()};
        surface.clearColor = {Byte(), Byte(), Byte(), Byte()};
        surface.customBrushBytes = std::make_shared<Pixels>(1 + Roll(5), 3, Rgba{Byte(), 0, Byte(), Byte()});
        surface.patternBrushBytes = std::make_shared<Pixels>(1, 1, Rgba{0, Byte(), Byte(), Byte()});
        surface.brushSize = surface.customBrushWidth = surface.customBrushHeight = 1 + Roll(4);
        surface.useAdditiveColors = Roll(4) != 0;
        surface.isLinePaint = Roll(10) == 0;
        surface.useThreshold = Roll(2);
        surface.useLockArea = Roll(3) == 0;
        // Made from the present picture even when useLockArea is off. A seed on an unsuitable
        // pixel can keep the old area or open nothing, so some strokes paint little or nothing and
        // must still count as steps.
        surface.CreateAreaLockMask(Roll(kSide), Roll(kSide));
    }

    void PaintAnyStroke() {
        ChooseAnyBrush();
        for (int frame = 0, frames = 1 + Roll(4); frame < frames; ++frame) {
            // The first frame is never outside, so each stroke begins with a press on the drawing;
            // later ones may leave it and come back.
            const bool outside = frame > 0 && Roll(5) == 0;
            const PaintHit hit = glm::vec2{Roll(kSide), Roll(kSide)};
            painter.MousePaint(
                {.wentDown = frame == 0, .held = true, .moving = true, .hit = outside ? PaintHit{} : hit});
        }
        // Hands the stroke to the history at once, so that the caller sees exactly one more step.
        painter.FinishStroke();
    }

    // The callback runs for sticker steps while an undo is still under way. Were the inner call
    // obeyed, a second step would vanish and the counts in PlayAtRandom would no longer agree.
    void Undo() {
        history.UndoLastStep(surface, [this](const UStep& step) {
            undoneStickers.push_back(step.type);
            Undo();  // Must be ignored.
        });
    }

    /// Any mix of steps, undo and redo, against the pictures that were seen after each step.
    void PlayAtRandom(const std::function<void()>& afterEachMove) {
        // Entry n is the picture after n steps, entry 0 the blank one, which is never popped
        // because undo on an empty history must change nothing.
        std::vector<Pixels> pictures{surface.pixels};
        std::size_t longest = 0;
        for (int move = 0; move < 1500; ++move) {
            // Phases of 75 moves alternate: undo is chosen two times in ten while growing and
            // eight in ten while shrinking. Move 80 is in phase 1 and shrinks. This takes the
            // history up and down across the snapshot limits.
            const bool growing = move / 75 % 2 == 0;
            if (Roll(10) < (growing ? 2 : 8)) {
                Undo();
                if (pictures.size() > 1) pictures.pop_back();
            } else if (Roll(3) == 0) {
                history.RedoLastStep(surface);
                // Normally there is one step fewer than pictures; equal numbers mean that the redo
                // really brought a step back. Its picture was popped on undo, so it is worked out
                // anew instead of being taken from the surface under test.
                if (history.steps().size() == pictures.size())
                    pictures.push_back(WithNewestStep(pictures.back()));
            } else {
                // A sticker step leaves the paint alone, so the same picture is pushed again.
                Roll(5) == 0 ? history.AddStep(UStep(StepType::StickerMoved), surface) : PaintAnyStroke();
                pictures.push_back(surface.pixels);
            }
            ASSERT_EQ(history.steps().size() + 1, pictures.size()) << "move " << move;
            ASSERT_TRUE(surface.pixels == pictures.back()) << "move " << move;
            longest = std::max(longest, history.steps().size());
            afterEachMove();
        }
        EXPECT_GT(longest, 30u) << "the run must span several snapshots";
    }

    Pixels WithNewestStep(const Pixels& picture) const {
        PaintSurface copy;
        copy.pixels = picture;
        // The copy has default settings, so the step's own brush must be set before it is drawn.
        history.steps().back().SetPropertiesFromStep(copy);
        history.steps().back().Draw(copy);
        return copy.pixels;
    }

    // The iterator throws when the folder is gone, so this is of use only where nobody removes it.
    std::size_t SnapshotCount() const { return std::distance(fs::directory_iterator(cache), {}); }

    static constexpr int kSide = 16;
    std::mt19937 random{5};
    ScratchFolder data;
    fs::path cache = data.path() / "PDV_cashe";
    PaintSurface surface = Surface(Rows(kSide, std::string(kSide, '.')));
    PaintHistory history{data.path()};
    Painter painter{surface, [this](UStep step) { history.AddStep(std::move(step), surface); }};
    std::vector<StepType> undoneStickers;
};

TEST_F(PaintHistoryTest, ThePictureIsAlwaysThatOfTheRemainingSteps) {
    PlayAtRandom([&] {
        const std::size_t count = history.steps().size();
        // With 23 steps there are two files. An undo from 20 to 19 must also remove the second
        // one, and at exactly 20 steps that file holds the current picture.
        ASSERT_EQ(SnapshotCount(), count / 10);
        if (count > 0 && count % 10 == 0) {
            const auto file = ReadFile(cache / fmt::format("{}.bytes", count / 10));
            ASSERT_TRUE(std::ranges::equal(file.value(), surface.pixels.bytes()));
        }
    });
}

TEST_F(PaintHistoryTest, DoesWithoutSnapshotsThatAreLostCutShortOrCannotBeWritten) {
    PlayAtRandom([&] {
        const fs::path file = cache / fmt::format("{}.bytes", 1 + Roll(4));
        // About one move in four does damage: a file of 8 bytes where 16 * 16 pixels need 1024, a
        // missing folder, or a plain file in the folder's place so that no snapshot can be
        // written. The pictures must come out right all the same.
        switch (Roll(12)) {
            case 0: WriteFileWhole(file, std::vector<std::uint8_t>(8)); break;
            case 1: fs::remove_all(cache); break;
            case 2: fs::remove_all(cache), WriteFileWhole(cache, {}); break;
        }
    });
}

TEST_F(PaintHistoryTest, UndoRedrawsOnlyTheStepsSinceTheNewestSnapshotAndKeepsTheBrush) {
    for (int i = 0; i < 23; ++i) PaintAnyStroke();
    std::vector<std::string> log;
    surface.log = [&](std::string_view line) { log.emplace_back(line); };
    // Set after the strokes, so no step holds this colour. The redraw goes through the steps' own
    // brushes and has to put this one back.
    surface.paintColor = kBlue;
    Undo();
    // 22 steps remain after the undo and the second snapshot covers 20 of them.
    EXPECT_THAT(log, testing::Contains("NUM OF STEPS SINCE LAST SNAP 2"));
    EXPECT_EQ(surface.paintColor, kBlue);

    history.ClearSteps();
    EXPECT_EQ(SnapshotCount(), 0u);
    EXPECT_TRUE(history.redoSteps().empty());
}

// Finger 0 locks columns 0 to 2 and then rests on column 4, outside its area. Finger 1 begins at
// column 6 and locks 4 to 6, which makes column 4 open. It stays white live, so the redo must not
// draw finger 0's move with finger 1's area, or column 4 would turn red.
TEST_F(PaintHistoryTest, EachFingerThatLocksAnotherAreaIsRedrawnWithinItsOwnArea) {
    using enum PaintTouch::Phase;
    const auto at = [](float x) { return PaintHit(glm::vec2{x, 0}); };
    surface = Surface({"...#..."});
    surface.customBrushBytes = Image({"."});
    surface.brushSize = 2;
    surface.useLockArea = true;
    const std::vector<std::vector<PaintTouch>> frames = {
        {{0, Began, at(2)}},
        {{0, Moved, at(4)}},
        {{0, Stationary, at(4)}, {1, Began, at(6)}},
        {{0, Stationary, at(4)}, {1, Moved, at(5)}},
        {},
    };
    for (const auto& touches : frames) painter.TouchPaint(touches);
    const Pixels live = surface.pixels;
    ASSERT_EQ(Text(live)[0], "..R#.RR");

    while (!history.steps().empty()) Undo();
    EXPECT_EQ(Text(surface.pixels)[0], "...#...");
    while (!history.redoSteps().empty()) history.RedoLastStep(surface);
    EXPECT_EQ(Text(surface.pixels), Text(live));
}

// The undone sticker step is reported once and dropped, so the redo finds nothing. The stroke
// below it survives only because the nested undo is ignored.
TEST_F(PaintHistoryTest, StickerStepsAreUndoneButNotRedone) {
    PaintAnyStroke();
    history.AddStep(UStep(StepType::StickerCreated), surface);
    Undo();
    history.RedoLastStep(surface);
    EXPECT_THAT(undoneStickers, ElementsAre(StepType::StickerCreated));
    EXPECT_EQ(history.steps().size(), 1u);
    EXPECT_TRUE(history.redoSteps().empty());
}

// Reaching the depth does not yet set stackFull; the first refused step does.
TEST_F(PaintHistoryTest, RefusesAStepBeyondItsDepth) {
    history.stackDepth = 1;
    PaintAnyStroke();
    EXPECT_FALSE(history.stackFull());
    PaintAnyStroke();
    EXPECT_TRUE(history.stackFull());
    EXPECT_EQ(history.steps().size(), 1u);
}

}  // namespace
}  // namespace playhouse
