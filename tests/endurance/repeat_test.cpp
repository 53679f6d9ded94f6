#include "tests/support/doors.h"
#include "tests/support/roads.h"

namespace playhouse {
namespace {

/// Looks at the screen now and then while it plays.
class Witness : public Playthrough {
public:
    /// What was seen during all five games and some monkey play, and then what was stored.
    std::vector<std::string> Testify() {
        Boot();
        for (const Door& door : kDoors) PlayWhole(*this, door);
        Monkey(60);
        for (const std::string& key : Prefs().Keys()) seen_.push_back(key + "=" + *Prefs().Describe(key));
        return seen_;
    }

private:
    void TestBody() override {}

    void Frame(App::Drawing drawing) override {
        constexpr int kFramesBetweenLooks = 900;
        Player::Frame(drawing);
        if (++frames_ % kFramesBetweenLooks != 0) return;
        const Pixels screen = Screenshot();
        const std::string bytes(screen.bytes().begin(), screen.bytes().end());
        seen_.push_back(fmt::format("{} {:x}", Scenes().active(), std::hash<std::string>()(bytes)));
    }

    int frames_ = 0;
    std::vector<std::string> seen_;
};

TEST(WholeApp, TheSameSeedAndFingerGiveTheSameScreensAndStore) {
    const std::vector<std::string> first = Witness().Testify();
    EXPECT_EQ(Witness().Testify(), first);
}

}  // namespace
}  // namespace playhouse
