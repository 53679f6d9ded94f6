#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/platform.h"

namespace playhouse {

/// What the tattoo game keeps between its scenes. Only the unlock lists outlast the run.
struct TattooGameData {
    static constexpr int kModelCount = 4;
    static constexpr int kPlaceCount = 4;

    enum class UnlockGroup { Stencils = 1, Inks = 2 };

    int selectedModel = 0;     ///< 0 and 2 are women, 1 and 3 men.
    int selectedLocation = 0;  ///< The place on the body, counted from 1.

    // The finished tattoo of each place, if it has one, and how its stencil lay.
    std::array<TextureRef, kPlaceCount> UradjeneTetovaze;
    std::array<Vec2, kPlaceCount> UradjeneTetovazeScale{};
    std::array<float, kPlaceCount> UradjeneTetovazeRotZ{};

    // How the tattoo that was finished last lay.
    float locationRotZ = 0;
    Vec2 locationScale{1, 1};

    bool isMan() const { return selectedModel == 1 || selectedModel == 3; }
    /// The chosen place, counted from 0.
    int placeIndex() const { return std::clamp(selectedLocation, 1, kPlaceCount) - 1; }

    void ClearTattoos() { UradjeneTetovaze = {}; }

    /// Stores the indices of what is unlocked: "0;1;5".
    static void SaveUnlocekedItemsToPP(UnlockGroup dataNo, std::span<const bool> unlockedItems);
    /// Unlocks what the stored list names, and locks nothing.
    static void GetUnlocekedItems(UnlockGroup group, std::span<bool> unlockedItems);
    static void SetUnlockedFromString(std::span<bool> unlockedItems, std::string_view data);
};

inline TattooGameData& TattooData() {
    return Shared<TattooGameData>();
}

}  // namespace playhouse
