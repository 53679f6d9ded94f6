#include "games/cotton/game_data_flower.h"

namespace playhouse {
namespace {

struct ListDefaults {
    CottonList list;
    int items;
    std::string_view unlocked;
};

constexpr ListDefaults kLists[] = {
    {CottonList::Pearls, 16, "0;1"},        {CottonList::FruitsCakes, 16, "0;1"},
    {CottonList::HeartsFlowers, 24, "0;1"}, {CottonList::CottonBags, 16, "0;1;4"},
    {CottonList::Bows, 8, "0;1"},           {CottonList::Toys, 16, "0;1;4"},
    {CottonList::Backgrounds, 16, "0;1;4"}, {CottonList::Sticks, 12, "0;1"},
    {CottonList::Flavors, 12, "0;1"},
};

std::string KeyOf(CottonList list) {
    return fmt::format("Datas{}", static_cast<int>(list));
}

}  // namespace

GameDataFlower::GameDataFlower() {
    for (const ListDefaults& defaults : kLists) {
        lists_.emplace_back(defaults.items, false);
        SetUnlockedFromString(defaults.list, defaults.unlocked);
    }
}

void GameDataFlower::Init() {
    for (const ListDefaults& each : kLists)
        SetUnlockedFromString(each.list, Prefs().GetString(KeyOf(each.list)));
}

void GameDataFlower::SetUnlockedFromString(CottonList list, std::string_view text) {
    std::vector<bool>& unlocked = lists_[Slot(list)];
    for (const std::string& piece : Split(text, ';')) {
        const int index = ParseInt(piece).value_or(0);
        if (index >= 0 && index < std::ssize(unlocked)) unlocked[index] = true;
    }
}

void GameDataFlower::Unlock(CottonItem item) {
    lists_.at(Slot(item.list)).at(item.index) = true;
    SaveUnlocekedItemsToPP(item.list);
}

void GameDataFlower::SaveUnlocekedItemsToPP(CottonList list) const {
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(lists_[Slot(list)]); ++index) {
        if (IsUnlocked({list, index})) indices.push_back(index);
    }
    Prefs().SetString(KeyOf(list), fmt::format("{}", fmt::join(indices, ";")));
}

}  // namespace playhouse
