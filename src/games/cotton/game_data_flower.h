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

    GameDataFlower();

    // From 1; 0 while none is chosen.
    int SelectedShape = 0;
    int SelectedStick = 0;
    int SelectedFlavor = 0;
    /// The locked item that was asked for last, until it is paid for.
    std::optional<CottonItem> itemToUnlock;

    /// Adds what is stored to the lists. Nothing is ever locked again.
    void Init();
    bool IsUnlocked(CottonItem item) const { return lists_.at(Slot(item.list)).at(item.index); }
    /// Stores the item's list too.
    void Unlock(CottonItem item);

private:
    static std::size_t Slot(CottonList list) { return static_cast<std::size_t>(list) - 1; }
    void SetUnlockedFromString(CottonList list, std::string_view text);
    void SaveUnlocekedItemsToPP(CottonList list) const;

    std::vector<std::vector<bool>> lists_;
};

inline GameDataFlower& CottonData() {
    return Shared<GameDataFlower>();
}

}  // namespace playhouse
