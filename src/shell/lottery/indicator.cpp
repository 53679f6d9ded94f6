/*
 * Turns the end of a spin into a prize. Once the wheel has set CanGetAward, the first overlap
 * looks the touched zone up by name, fills and opens the popup, and adds the prize to its stored
 * count. The frame step then ages the popup and presses its button for a player who has not.
 */
#include "shell/lottery/indicator.h"

#include "shell/hub/menu_manager.h"
#include "shell/lottery/jqueryrotate.h"
#include "shell/lottery/reward_icon.h"
#include "shell/state/wallet.h"

namespace playhouse {
namespace {

constexpr float kPrizeSeconds = 3;

struct Prize {
    std::string_view zone;
    int picture;
    StoredInt count;
    int amount;
};

constexpr Prize kPrizes[] = {
    {"collider1", 2, GlobalValueTWO::Item1, 1}, {"collider2", 3, Gems, 10},
    {"collider3", 4, GlobalValueTWO::Item2, 1}, {"collider4", 5, Gems, 15},
    {"collider5", 6, GlobalValueTWO::Item3, 1}, {"collider6", 7, Gems, 20},
};

}  // namespace

void Indicator::OnStart() {
    instance() = this;
    m_collider = object().Get<Collider>();
    m_collider->senses = true;
}

void Indicator::OnOverlap(Object& zone) {
    // Reading the award also clears it, so one stop of the wheel pays one prize at most.
    if (!std::exchange(Jqueryrotate::instance()->CanGetAward, false)) return;
    const auto prize = std::ranges::find(kPrizes, zone.name, &Prize::zone);
    if (prize == std::end(kPrizes)) return;

    Object& popup = *MenuManager::Instance()->RewardPopup;
    popup.Get<RewardIcon>()->SetIconSprite(prize->picture);
    popup.SetActive(true);
    // Just above 0, because OnFrame ages the popup only while the timer is positive.
    timer = 0.01f;
    prize->count.Add(prize->amount);
}

void Indicator::OnFrame() {
    if (timer > 0) timer += Time().delta();
    if (timer < kPrizeSeconds) return;
    timer = 0;
    if (MenuManager::Instance()->RewardPopup->activeSelf()) RewardIcon::instance()->Button_OK();
}

}  // namespace playhouse
