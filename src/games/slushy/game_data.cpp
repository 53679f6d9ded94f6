/*
 * Stores and reloads the lists of what is unlocked, and clears the cup in progress. Inits writes
 * the starting lists where none are stored and then reads them all back, so memory matches the
 * store.
 */
#include "games/slushy/game_data.h"

#include "shell/state/global_value.h"

namespace playhouse {

void GameData::GetAllData() {
    GetFlavorsContainersList();
    GetCupStickersList();
    GetCupPatternList();
    GetSlushDecorationsFruitsList();
    GetSlushDecorationsCandiesList();
}

void GameData::Inits() {
    if (GlobalValue::Record(RecordSlot::SlushyListsWritten) == 0) {
        // The record may have been lost while the lists were not.
        const StoredList* const lists[] = {&FlavorsContainersList, &unlockedStickers, &unlockedPatterns,
                                           &unlockedSlushDecorationsFruits, &unlockedSlushDecorationsCandies};
        for (const StoredList* list : lists) {
            // A list that is already stored may hold unlocked items, which the starting values
            // would wipe out.
            if (!list->IsStored()) list->Write();
        }
        // Set after the lists, so a run cut short in between checks them again.
        GlobalValue::SetRecord(RecordSlot::SlushyListsWritten, 1);
    }
    GetAllData();
}

void GameData::ResetSlushImages() {
    FinishedCupSprite = {};
    FinishedSlushSprite = {};
    bFillFlavor = false;
    selectedFlavor = kNoFlavor;
    selectedMold = 0;
    selectedFlavorColor = kDefaultFlavorColor;
    SlushImage = {};
    SlushFillQuantity = 0;
    SlushLastUsedColor = kWhite;
}

}  // namespace playhouse
