/*
 * Works out the day of a reward cycle from two stored values, the day last collected and the time
 * the player was last here, and runs the popup that shows it. TestDailyRewards sets LevelReward,
 * which ShowDailyReward and Collect read, so it has to run first. Collecting stores the day; the
 * time is stored then and also on pause and quit.
 */
#include "framework/game/daily_rewards.h"

#include "framework/input/escape_button_manager.h"
#include "framework/menu/game_menu_manager.h"
#include "framework/sound/sound_managers.h"
#include "shell/state/global_value.h"

namespace playhouse {
namespace {

constexpr StoredInt kStoredDay{"LevelReward", 0, true};
constexpr std::string_view kExitTimeKey = "VremeIzlaska";

void StoreExitTime() {
    Prefs().SetString(kExitTimeKey, FormatDateTime(Time().Now()));
}

}  // namespace

bool DailyRewards::TestDailyRewards() {
    LevelReward = kStoredDay.Get();
    // A stored day out of range counts as none, which keeps the later index into DailyRewardAmount
    // within bounds.
    if (LevelReward < 0 || LevelReward > kDays) LevelReward = 0;

    const std::optional<DateTime> quitTime = ParseDateTime(Prefs().GetString(kExitTimeKey));
    if (!quitTime) StoreExitTime();
    // Calendar dates count, not hours: leaving at 23:50 and returning at 00:10 is one day. Without
    // a readable time the absence counts as kDays, which leads to day 1.
    const auto daysAway = quitTime ? (Time().Today() - DateOf(*quitTime)).count() : kDays;

    if (daysAway >= 1) {
        // After one day away, 5 % 6 + 1 gives day 6, and 6 % 6 + 1 wraps to day 1. A longer
        // absence starts again at day 1.
        LevelReward = daysAway == 1 ? LevelReward % kDays + 1 : 1;
        return true;
    }
    if (daysAway < 0) {  // The clock was set back.
        kStoredDay.Set(LevelReward = 0);
        StoreExitTime();
    }
    return false;
}

void DailyRewards::ShowDailyReward() {
    object().anchoredPosition = kShownAt;
    object().Get<Animator>()->SetBool("IsOpen", true);
    Menus().bPopUpVisible = true;
    Menus().activeMenu = object().name;
    AddEscapeButonFunction("CloseDailyReward");

    for (int day = 1; day <= kDays; ++day) {
        const Object& card = *Find(fmt::format("Day{}", day));
        if (day <= LevelReward) card.Get<Animator>()->SetTrigger("EnableImage");
        card.Child("NumberText").Get<Text>()->text = std::to_string(DailyRewardAmount[day - 1]);
    }
}

void DailyRewards::SetActiveDay(int dayNumber) {
    Find<Image>(fmt::format("Day{}/Image", dayNumber))->color = kWhite;
}

void DailyRewards::Collect() {
    // The back key's "CloseDailyReward" entry also ends up here, so a repeated call must not run
    // the counter again.
    if (std::exchange(bCollected, true)) return;
    PlayClick();
    StoreExitTime();
    kStoredDay.Set(LevelReward);
    TakeReward();
}

void DailyRewards::TakeReward() {
    StartRoutine(moneyCounter(LevelReward > 0 ? DailyRewardAmount[LevelReward - 1] : 0));
    PlaySound(&GameSoundManager::Coins);
}

Routine DailyRewards::moneyCounter(int kolicina) {
    constexpr int kSteps = 10;
    const int start = ParseInt(moneyText->text).value_or(0);
    for (int step = 1; step <= kSteps; ++step) {
        // Each step is worked out from the start, so rounding does not add up: 100 plus 30 shows
        // 103, 106 and so on to exactly 130.
        moneyText->text = std::to_string(start + kolicina * step / kSteps);
        co_await Seconds(0.07f);
    }
    co_await Seconds(0.2f);

    object().Get<Animator>()->SetBool("IsOpen", false);
    const std::vector<std::string>& stack = EscapeButonFunctionStack();
    // The back key leaves this entry in place when it calls Collect, so it is taken off here, but
    // only from the top, to spare another popup's entry.
    if (!stack.empty() && stack.back() == "CloseDailyReward") PopEscapeButonFunction();
    Menus().bPopUpVisible = false;
    Menus().activeMenu.clear();
}

void DailyRewards::OnPause(bool paused) {
    if (paused) StoreExitTime();
}

void DailyRewards::OnQuit() {
    StoreExitTime();
}

}  // namespace playhouse
