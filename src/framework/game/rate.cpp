/*
 * Decides when a rating prompt is due and handles the player's answer to it. Rating and declining
 * both set the stored alreadyRated, after which TakeDuePrompt returns false.
 */
#include "framework/game/rate.h"

#include "framework/menu/game_menu_manager.h"

namespace playhouse {

bool Rate::TakeDuePrompt() {
    constexpr int kStartsBetweenPrompts = 5;
    Log("appStartedNumber {}", appStartedNumber.Get());
    // Five starts are not enough; the prompt is due at a count of 6, and then counts from 0 again.
    if (alreadyRated.Get() != 0 || appStartedNumber.Get() <= kStartsBetweenPrompts) return false;
    appStartedNumber.Set(0);
    return true;
}

void Rate::ShowRateMenu() {
    object().Get<Animator>()->Play("Open");
}

void Rate::RateClicked(int number) {
    // The popup stays open for half a second after a star is pressed, and further presses are
    // ignored.
    if (std::exchange(rateClicked, true)) return;
    alreadyRated.Set(1);
    StartRoutine(ActivateStars(number));
}

Routine Rate::ActivateStars(int number) {
    for (int i = 1; i <= number; ++i) {
        const auto star =
            fmt::format("PopUpRate/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG{0}/Star{0}", i);
        Find<Image>(star)->SetEnabled(true);
    }
    Host().OpenAddress(rateUrlAndroid);
    co_await Seconds(0.5f);
    HideRateMenu();
}

void Rate::NoThanks() {
    alreadyRated.Set(1);
    HideRateMenu();
}

void Rate::HideRateMenu() {
    // It may have been closed another way meanwhile, and closing takes an entry off the back key's stack.
    if (Menus().activeMenu == object().name) Menus().ClosePopUpMenu(object());
}

}  // namespace playhouse
