#pragma once

#include <optional>
#include <vector>

#include "platform/platform.h"

namespace playhouse {

/// The unlock lists, by the number in their stored key, "Datas1" to "Datas9". The first seven are also the
/// groups of the decoration menus.
enum class CottonList {
    Pearls = 1,
    FruitsCakes,
    HeartsFlowers,
    CottonBags,
    Bows,
    Toys,
    Backgrounds,
    Sticks,
    Flavors
};

struct CottonItem {
    CottonList list;
    int index = 0;  ///< From 0.
};

/// The cotton candy game's choices and unlocks.
class GameDataFlower {
public:
    static constexpr int kRainbowFlavor = 4;

    // From 1; 0 while none is chosen.
    int SelectedShape = 0;
    int SelectedStick = 0;
    int SelectedFlavor = 0;
    /// The locked item that was asked for last, until it is paid for.
    std::optional<CottonItem> itemToUnlock;

    bool rainbow() const { return SelectedFlavor == kRainbowFlavor; }

    void Init() { GetUnlocekedItems(); }
    bool IsUnlocked(CottonItem item) const { return (this->*MemberOf(item.list)).at(item.index); }
    /// Stores the item's list too.
    void Unlock(CottonItem item);

private:
    using Unlocks = std::vector<bool>;

    static Unlocks FreeAtFirst(int items, std::initializer_list<int> free);
    static Unlocks GameDataFlower::*MemberOf(CottonList list);
    /// Adds what is stored to the lists. Nothing is ever locked again.
    void GetUnlocekedItems();
    static void SetUnlockedFromString(Unlocks& unlocked, std::string_view text);
    static void SaveUnlocekedItemsToPP(CottonList list, const Unlocks& unlocked);

    Unlocks UnlockedPearls = FreeAtFirst(16, {0, 1});
    Unlocks UnlockedFruitsCakes = FreeAtFirst(16, {0, 1});
    Unlocks UnlockedHeartsFlowers = FreeAtFirst(24, {0, 1});
    Unlocks UnlockedCottonBags = FreeAtFirst(16, {0, 1, 4});
    Unlocks UnlockedBows = FreeAtFirst(8, {0, 1});
    Unlocks UnlockedToys = FreeAtFirst(16, {0, 1, 4});
    Unlocks UnlockedBackgrounds = FreeAtFirst(16, {0, 1, 4});
    Unlocks UnlockedSticks = FreeAtFirst(12, {0, 1});
    Unlocks UnlockedFlavors = FreeAtFirst(12, {0, 1});
};

inline GameDataFlower& CottonData() {
    return Shared<GameDataFlower>();
}

}  // namespace playhouse
