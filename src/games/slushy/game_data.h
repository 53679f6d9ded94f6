#pragma once

#include "games/slushy/unlock_list.h"
#include "platform/platform.h"

namespace playhouse {

/// What the slushy game keeps between its scenes: the cup in progress, which lasts for the run, and the lists
/// of what is unlocked, which are stored.
struct GameData {
    static constexpr int kFlavorCount = 10;
    static constexpr int kToppingCount = 15;
    static constexpr int kStickerCount = 16;
    static constexpr int kPatternCount = 17;

    static constexpr int kNoFlavor = -1;
    static constexpr Color kDefaultFlavorColor{0, 0.8f, 0, 1};

    /// The levels of a flavour container. Anything from 1 to 100 is slush.
    enum Level { kLockedLevel = -1, kEmptyLevel = 0, kRefilledLevel = 99, kFullLevel = 100 };

    // Captured when their decorating is done.
    Sprite FinishedCupSprite;
    TextureRef FinishedSlushSprite;

    // The refill of an empty container.
    bool bFillFlavor = false;        ///< The slush is mixed, and on its way to the container.
    int selectedFlavor = kNoFlavor;  ///< Counted from 1.
    int selectedMold = 0;
    Color selectedFlavorColor = kDefaultFlavorColor;

    // What has been poured so far.
    TextureRef SlushImage;
    int SlushFillQuantity = 0;
    Color SlushLastUsedColor{0, 0, 0, 0};

    // The straw in the cup.
    Vec2 strawImgSize{200, 1000};
    int strawImgIndex = 0;
    Vec2 strawImgPos{0};

    StoredList FlavorsContainersList{"Data2", ';', kFlavorCount, {kEmptyLevel, kEmptyLevel}, kLockedLevel};
    UnlockList unlockedSlushDecorationsFruits{"Data3", kToppingCount};
    UnlockList unlockedSlushDecorationsCandies{"Data4", kToppingCount};
    UnlockList unlockedStickers{"Data5", kStickerCount};
    UnlockList unlockedPatterns{"Data6", kPatternCount};

    void SetFlavorsContainersList() const { FlavorsContainersList.Write(); }
    void SetSlushDecorationsFruitsList() const { unlockedSlushDecorationsFruits.Write(); }
    void SetSlushDecorationsCandiesList() const { unlockedSlushDecorationsCandies.Write(); }
    void SetCupStickersList() const { unlockedStickers.Write(); }
    void SetCupPatternList() const { unlockedPatterns.Write(); }

    void GetFlavorsContainersList() { FlavorsContainersList.Read(); }
    void GetSlushDecorationsFruitsList() { unlockedSlushDecorationsFruits.Read(); }
    void GetSlushDecorationsCandiesList() { unlockedSlushDecorationsCandies.Read(); }
    void GetCupStickersList() { unlockedStickers.Read(); }
    void GetCupPatternList() { unlockedPatterns.Read(); }
    void GetAllData();

    bool bringsRefill() const { return bFillFlavor && selectedFlavor > 0; }

    /// Stores the lists on the first run, then reads them.
    void Inits();
    /// Forgets the cup in progress, but for its straw.
    void ResetSlushImages();
};

inline GameData& SlushyData() {
    return Shared<GameData>();
}

}  // namespace playhouse
