#pragma once

#include <array>

#include "platform/platform.h"

namespace playhouse {

/// The popup "PopUps/DailyReward": a six-day cycle that advances when the player comes back the very next
/// day. The reward is a show; it is credited to nothing. Its animator has the bool "IsOpen".
class DailyRewards : public Component {
public:
    static constexpr std::array DailyRewardAmount{10, 20, 30, 40, 50, 60};
    static constexpr int kDays = DailyRewardAmount.size();
    /// Where the popup is when it is shown.
    static constexpr Vec2 kShownAt{0, 1970};

    Ref<Text> moneyText;

    /// Works out today's day of the cycle; true when a reward is due.
    bool TestDailyRewards();
    void ShowDailyReward();
    void Collect();
    void SetActiveDay(int dayNumber);

protected:
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void TakeReward();
    Routine moneyCounter(int kolicina);

    int LevelReward = 0;  ///< The day, from 1; 0 for none.
    bool bCollected = false;
};

using DailyRewards_to = DailyRewards;

}  // namespace playhouse
