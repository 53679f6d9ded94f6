/*
 * Holds a list of flags for each kind of item and stores it as text under the list's own key.
 * Loading only sets flags on top of the items that are free at first. Each unlock writes its whole
 * list back at once, so no separate save is needed.
 */
#include "games/cotton/game_data_flower.h"

#include <array>

namespace playhouse {
namespace {

std::string KeyOf(CottonList list) {
    return fmt::format("Datas{}", static_cast<int>(list));
}

}  // namespace

GameDataFlower::Unlocks GameDataFlower::FreeAtFirst(int items, std::initializer_list<int> free) {
    Unlocks unlocked(items);
    for (const int index : free) unlocked.at(index) = true;
    return unlocked;
}

GameDataFlower::Unlocks GameDataFlower::*GameDataFlower::MemberOf(CottonList list) {
    using D = GameDataFlower;
    // In the order of CottonList: Toys, number 6, is entry 5.
    constexpr std::array kLists{&D::UnlockedPearls,      &D::UnlockedFruitsCakes, &D::UnlockedHeartsFlowers,
                                &D::UnlockedCottonBags,  &D::UnlockedBows,        &D::UnlockedToys,
                                &D::UnlockedBackgrounds, &D::UnlockedSticks,      &D::UnlockedFlavors};
    return kLists.at(static_cast<int>(list) - 1);
}

void GameDataFlower::GetUnlocekedItems() {
    for (int number = 1; number <= static_cast<int>(CottonList::Flavors); ++number) {
        const CottonList list{number};
        SetUnlockedFromString(this->*MemberOf(list), Prefs().GetString(KeyOf(list)));
    }
}

void GameDataFlower::SetUnlockedFromString(Unlocks& unlocked, std::string_view text) {
    for (const std::string& piece : Split(text, ';')) {
        // A piece that is no number counts as 0, an item that is free in every list anyway.
        const int index = ParseInt(piece).value_or(0);
        // A stored index outside the list is passed over, where at() would throw.
        if (index >= 0 && index < std::ssize(unlocked)) unlocked[index] = true;
    }
}

void GameDataFlower::Unlock(CottonItem item) {
    Unlocks& unlocked = this->*MemberOf(item.list);
    unlocked.at(item.index) = true;
    SaveUnlocekedItemsToPP(item.list, unlocked);
}

void GameDataFlower::SaveUnlocekedItemsToPP(CottonList list, const Unlocks& unlocked) {
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(unlocked); ++index) {
        if (unlocked[index]) indices.push_back(index);
    }
    // With items 0, 1 and 4 unlocked, the text is "0;1;4".
    Prefs().SetString(KeyOf(list), fmt::format("{}", fmt::join(indices, ";")));
}

}  // namespace playhouse
