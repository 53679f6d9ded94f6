/*
 * Runs the salon's rows of stencils and inks, with the locks on their tiles. A tap enters at
 * ButtonSelectDecoration, which passes an open item to the menu's own Use and a locked one to
 * AskForVideo. The item asked for waits in decorationToUnlock until EndWatchingVideoDecoration
 * opens it, redraws the badges and saves the row. The player then taps the tile again to use it.
 */
#include "games/tattoo/salon_menus.h"

#include "framework/game/ads_managers.h"
#include "games/common/drag_threshold.h"
#include "games/common/item_tile.h"

namespace playhouse {
namespace {

using enum TattooGameData::UnlockGroup;

constexpr float kPauseSeconds = 0.5f;
/// A tap may slip this far before it scrolls the row instead.
constexpr float dragThresholdCM = 0.5f;

}  // namespace

SalonMenu::SalonMenu(TattooGameData::UnlockGroup group, int count, int free) : group_(group), count_(count) {
    // The free items are open before OnStart reads the saved ones: one stencil, or two inks.
    std::fill_n(unlocked_.begin(), free, true);
    Answers("EndWatchingVideoDecoration", &SalonMenu::EndWatchingVideoDecoration);
}

void SalonMenu::OnStart() {
    TattooGameData::GetUnlocekedItems(group_, unlocked());
    ShowBadges();
}

bool SalonMenu::IsLocked(int item) const {
    // Where no videos are offered nothing counts as locked, since there would be no way to open
    // it.
    return !unlocked_.at(item) && GlobalValue::VideosOffered();
}

void SalonMenu::ShowBadges() {
    // The holder needs at least count_ children, in the order of the items.
    for (int item = 0; item < count_; ++item) ShowLockBadge(ButtonsHolder->Child(item), IsLocked(item));
}

Image& SalonMenu::PictureOf(int item) const {
    return *ButtonsHolder->Child(item).Child(ItemTile::kPicture).Get<Image>();
}

void SalonMenu::ButtonSelectDecoration(int number) {
    // Tiles count from 1 and the arrays from 0, so tile 1 is item 0.
    const int item = number - 1;
    if (IsLocked(item)) return AskForVideo(item);
    ButtonsHolder->Child(item).Get<ItemTile>()->Choose();
    Use(item);
}

void SalonMenu::AskForVideo(int item) {
    BlockTapsFor(kPauseSeconds);
    PlayClick();
    // Only one item can wait at a time; a new request replaces the one before.
    decorationToUnlock = item;
    const Ref<TattooAdsManager> ads = Find<TattooAdsManager>();
    // Exactly one of the two flags is set, and the other is cleared, so nothing is left over from
    // the other menu's request.
    ads->bVideoTattoo = group_ == Stencils;
    ads->bVideoInk = group_ == Inks;
    Service::OfScene()->CallVideo(VideoOrder::TattooItem);
}

void SalonMenu::EndWatchingVideoDecoration() {
    if (group_ == Stencils) Log("解锁: ,  {}", decorationToUnlock);
    unlocked_.at(decorationToUnlock) = true;
    ShowBadges();
    // The whole row is written, not just the new item, so the flags must already be up to date.
    TattooGameData::SaveUnlocekedItemsToPP(group_, unlocked());
    RestartSound(&TattooSoundManager::UnlockedDecoration);
}

void DecorationsMenuScript_Girl::OnCreate() {
    for (int item = 0; item < kStencilCount; ++item) {
        Image& picture = PictureOf(item);
        picture.sprite = tattoos.at(item);
        // In the proportions that it will have on the skin.
        const Vec2 stretch{StencilSRP[item].x, StencilSRP[item].y};
        // Dividing by the longer side brings it to 1 and keeps the proportions: a stretch of 2 by
        // 4 becomes 0.5 by 1.
        picture.object().scale = stretch / std::max(stretch.x, stretch.y);
    }
}

void DecorationsMenuScript_Girl::OnStart() {
    SetDragThreshold(dragThresholdCM);
    // The base class loads the saved items and draws the badges, so an override has to call it.
    SalonMenu::OnStart();
}

void DecorationsMenuScript_Girl::Use(int item) {
    gameplay->ShowStencil(tattoos.at(item), item);
    RestartSound(&TattooSoundManager::SelectDecoration);
}

void InkMenuScript::OnCreate() {
    // Needs no sprites of its own, as each tile's picture is simply tinted with its ink.
    for (int item = 0; item < kInkCount; ++item) PictureOf(item).color = InkColors[item];
}

void InkMenuScript::Use(int item) {
    BlockTapsFor(kPauseSeconds);
    // The checked access stops an item outside the colours from reading past the array.
    gameplay->SetInk(InkColors.at(item));
    PlayClick();
}

void AddSalonHooks() {
    Shared<GameHooks>().videoEffects[VideoOrder::TattooItem] = [](Object&) {
        // Away from the salon the answer has nothing to open, and the order is spent all the same.
        if (Find<TattooSalonGameplay>()) Find<TattooAdsManager>()->VideoRewarded();
        return true;
    };
}

}  // namespace playhouse
