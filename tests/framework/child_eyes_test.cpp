#include "framework/framework.h"
#include "tests/support/child_finger.h"
#include "tests/support/doors.h"
#include "tests/support/engine_test.h"
#include "tests/support/roads.h"

namespace playhouse {
namespace {

/// Where the glove pictures draw the tip of the finger, from their middle.
constexpr Vec2 kFingertipInGlove{-60, 85};
/// How far the eye may place a fingertip from where it is drawn: the glove's ink and the eye's step.
constexpr float kFewPixels = 12;
constexpr int kFramesBetweenLooks = 5;

/// How opaque a picture is drawn, with the groups that it lies in.
float ShownAlpha(const Object& picture) {
    float alpha = picture.Get<Graphic>()->color.a;
    for (const Object* object = &picture; object; object = object->parent().get()) {
        if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

struct Glove {
    std::string path;
    Vec2 fingertip;
    bool opaque, onScreen;
};

/// Every glove picture that is drawn, and where it draws its fingertip.
std::vector<Glove> GlovesDrawn() {
    const Sprite gloves[] = {"common/hand/up", "common/hand/down"};
    std::vector<Glove> found;
    for (const Ref<Object>& object : ActiveObjects()) {
        const Ref<Image> image = object->Get<Image>();
        if (!image || !image->running() || std::ranges::find(gloves, image->sprite) == std::end(gloves))
            continue;
        const Rect rect = object->rect();
        bool onScreen = true;
        for (const Vec2 corner :
             {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}})
            onScreen = onScreen && WholeScreen().Contains(WorldToScreen(object->toWorld() * corner));
        found.push_back({object->path(), WorldToScreen(object->toWorld() * kFingertipInGlove),
                         ShownAlpha(*object) > 0.99f, onScreen});
    }
    return found;
}

bool AnyCurtainShut() {
    for (const Ref<Object>& object : ActiveObjects()) {
        const Ref<Object> left = object->FindChild("Left"), right = object->FindChild("Right");
        if (!object->FindChild("Valance") || !left || !right || !left->activeSelf() || !right->activeSelf())
            continue;
        if (Spot(*left).pixel().x + left->size().x / 2 * kPixelsPerUnit * left->worldScale().x >=
            Spot(*right).pixel().x - right->size().x / 2 * kPixelsPerUnit * right->worldScale().x)
            return true;
    }
    return false;
}

/// Plays a whole game and, every few frames, compares where the child's eye sees a hand with the gloves that
/// are drawn.
class HandsInSight : public Playthrough, public testing::WithParamInterface<Door> {
protected:
    /// Per glove drawn opaque and whole on the screen, under no curtain or popup: in how many looks, and in
    /// how many of those the eye saw a hand at its fingertip.
    std::map<std::string, std::pair<int, int>> looks;
    /// Where the eye saw a hand that no glove draws there, by scene.
    std::map<std::string, std::vector<std::string>> misplaced;
    /// Looks in which a curtain was shut over a drawn glove, and in how many the eye saw a hand all the same.
    int undercurtain = 0, seenThroughCurtain = 0;

    void Frame(App::Drawing drawing) override {
        Player::Frame(drawing);
        if (++frames_ % kFramesBetweenLooks) return;
        const std::vector<Glove> gloves = GlovesDrawn();
        if (gloves.empty()) return;
        const std::optional<Vec2> seen = HandSeen();
        const bool curtain = AnyCurtainShut();
        const auto at = [&](const Glove& glove) {
            return seen && Distance(*seen, glove.fingertip) < kFewPixels;
        };
        const bool tipsOnScreen = std::ranges::all_of(
            gloves, [](const Glove& glove) { return WholeScreen().Contains(glove.fingertip); });
        if (seen && tipsOnScreen && std::ranges::none_of(gloves, at)) {
            std::string line = fmt::format("{}: seen at ({}, {}); drawn", frames_, seen->x, seen->y);
            for (const Glove& glove : gloves)
                line += fmt::format(" at ({:.0f}, {:.0f}) by {}", glove.fingertip.x, glove.fingertip.y,
                                    glove.path);
            misplaced[std::string(Scenes().active())].push_back(line);
        }
        for (const Glove& glove : gloves) {
            if (!glove.opaque) continue;
            if (curtain) {
                ++undercurtain;
                seenThroughCurtain += seen.has_value();
            } else if (glove.onScreen && !IsPopUpOpen()) {
                auto& [shown, seenThere] = looks[glove.path];
                ++shown;
                seenThere += at(glove);
            }
        }
    }

private:
    int frames_ = 0;
};

TEST_P(HandsInSight, EveryHandIsSeenAtItsFingertipAndNoneThroughACurtain) {
    Boot();
    PlayWhole(*this, GetParam());
    EXPECT_THAT(misplaced, testing::IsEmpty());
    EXPECT_EQ(seenThroughCurtain, 0) << "of " << undercurtain;
    for (const auto& [path, counts] : looks) {
        const auto [shown, seen] = counts;
        EXPECT_GT(seen, shown / 2) << path << " was seen in " << seen << " of " << shown << " looks";
    }
}

/// The hand that points at the cup's patterns, drawn mirrored, below where popups show their cards.
bool PatternHandDrawn() {
    const std::vector<Glove> gloves = GlovesDrawn();
    return std::ranges::any_of(gloves, [](const Glove& glove) { return glove.opaque; });
}

/// Counts the frames of `seconds` in which the hand is drawn and covered, and expects the eye to see it in
/// none.
int UnseenWhileDrawn(Player& player, const std::function<bool()>& covered, float seconds) {
    int drawn = 0;
    for (int frame = 0; frame < seconds / kFrameSeconds; ++frame) {
        player.Wait(kFrameSeconds);
        if (!covered() || !PatternHandDrawn()) continue;
        ++drawn;
        EXPECT_FALSE(HandSeen().has_value()) << "seen at frame " << frame;
    }
    return drawn;
}

TEST_F(HandsInSight, AHandUnderAPopUpsVeilIsNotSeen) {
    constexpr float kOpening = 0.5f, kLooking = 1;
    Boot();
    EnterGame(*this, kSlushyDoor);
    Press("ButtonPlay");
    Until("the hand at the patterns", [] { return Scenes().active() == "CupDecoration" && HandSeen(); });
    Press("ButtonHome");
    Wait(kOpening);
    EXPECT_GT(UnseenWhileDrawn(*this, IsPopUpOpen, kLooking), 0) << "the hand was not drawn under the popup";
}

/// Plays the slushy game from an empty store, and notes where everything is every half second; with `looks`,
/// the child's eye also looks apart at every frame.
class LookingApart : public Playthrough {
protected:
    bool looks = false;
    std::vector<std::string> seen;

    std::vector<std::string> Play() {
        seen.clear();
        frames_ = 0;
        std::filesystem::remove_all(options.dataFolder);
        std::filesystem::create_directories(options.dataFolder);
        Boot();
        PlayWhole(*this, kSlushyDoor);
        Quit();
        return seen;
    }

    void Frame(App::Drawing drawing) override {
        constexpr int kFramesBetweenNotes = 30;
        Player::Frame(drawing);
        if (looks) HandSeen();
        if (++frames_ % kFramesBetweenNotes) return;
        std::string& note = seen.emplace_back(Scenes().active());
        for (const Ref<Object>& object : ActiveObjects()) {
            const Vec2 at = Spot(*object).pixel();
            note += fmt::format(" {} {:.2f} {:.2f}", object->name, at.x, at.y);
        }
    }

private:
    int frames_ = 0;
};

TEST_F(LookingApart, ChangesNothingInTheGame) {
    const std::vector<std::string> unlooked = Play();
    looks = true;
    const std::vector<std::string> looked = Play();
    ASSERT_EQ(looked.size(), unlooked.size());
    for (size_t note = 0; note < looked.size(); ++note)
        ASSERT_EQ(looked[note], unlooked[note]) << "at note " << note;
}

/// A glove drawn alone in the middle of the screen, and a card that may cover its fingertip and what lies
/// about it.
class GloveAlone : public EngineTest {
protected:
    std::optional<SeenHand> Seen(const std::string& glove, bool fingertipCovered) {
        constexpr Vec2 kOverTheFingertip{-62, 92}, kCard{84, 48};
        constexpr Rgba kCardColour{0x8E, 0x5B, 0xD9, 0xFF};
        Show(
            [&](Node canvas) {
                canvas.Picture("Glove", glove);
                if (fingertipCovered)
                    canvas.Picture("Card", Texture::Make(1, 1, kCardColour))
                        .Size(kCard)
                        .At(kOverTheFingertip);
            },
            fmt::format("{} {}", glove, fingertipCovered));
        return HandInSight();
    }
};

TEST_F(GloveAlone, PressesOnlyWhereThePressShows) {
    const std::optional<SeenHand> up = Seen("common/hand/up", false), down = Seen("common/hand/down", false),
                                  covered = Seen("common/hand/down", true);
    ASSERT_TRUE(up && down && covered) << "a glove drawn whole, or with its fingertip covered, is seen";
    EXPECT_FALSE(up->pressing);
    EXPECT_TRUE(down->pressing);
    EXPECT_FALSE(covered->pressing) << "a pressing picture whose press is covered looks like any other hand";
}

INSTANTIATE_TEST_SUITE_P(Games, HandsInSight, testing::ValuesIn(kDoors),
                         [](const auto& test) { return std::string(test.param.area); });

}  // namespace
}  // namespace playhouse
