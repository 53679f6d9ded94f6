#include "tests/support/doors.h"
#include "tests/support/roads.h"

namespace playhouse {
namespace {

/// Where an object is drawn on the screen, in pixels.
Rect OnScreen(const Object& object) {
    const Vec2 centre = Spot(object).pixel();
    const Vec2 size = object.size() * object.worldScale() * kPixelsPerUnit;
    const Vec2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
    return {centre - half, centre + half};
}

/// Whether a curtain's two halves meet, so that the screen shows nothing of the scene behind them.
bool Shut(const Object& curtain) {
    const Ref<Object> left = curtain.FindChild("Left"), right = curtain.FindChild("Right");
    constexpr float kSeam = 1;
    return left && right && left->activeSelf() && right->activeSelf() &&
           OnScreen(*left).max.x + kSeam >= OnScreen(*right).min.x;
}

bool AnyCurtainShut() {
    for (const Ref<Object>& object : ActiveObjects()) {
        if (object->FindChild("Valance") && Shut(*object)) return true;
    }
    return false;
}

/// Plays a whole game and, in every frame in which a curtain covers the screen, asks the hit test what a
/// finger would reach.
class ThroughTheCurtain : public Playthrough, public testing::WithParamInterface<Door> {
protected:
    /// By scene, what a tap on the shut curtain would have pressed, and in how many frames.
    std::map<std::string, std::map<std::string, int>> reached;

    void Frame(App::Drawing drawing) override {
        Player::Frame(drawing);
        if (!AnyCurtainShut()) return;
        for (const Ref<Object>& object : ActiveObjects()) {
            if (IsTouchable(*object)) ++reached[std::string(Scenes().active())][object->path()];
        }
    }
};

TEST_P(ThroughTheCurtain, ATapOnAShutCurtainPressesNothing) {
    Boot();
    PlayWhole(*this, GetParam());
    EXPECT_THAT(reached, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Games, ThroughTheCurtain, testing::ValuesIn(kDoors),
                         [](const auto& test) { return std::string(test.param.area); });

}  // namespace
}  // namespace playhouse
