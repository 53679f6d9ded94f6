/*
 * Keeps each unlock list in the preferences as text made of item indices. Saving replaces the
 * whole text, while loading only switches flags on, so defaults already set in the caller's span
 * survive. Since only positions are stored, reordering the items would change what a saved list
 * unlocks.
 */
#include "games/tattoo/tattoo_game_data.h"

namespace playhouse {
namespace {

constexpr char kSeparator = ';';

/// "Data2" belongs to the slushy game's containers.
std::string_view KeyOf(TattooGameData::UnlockGroup group) {
    return group == TattooGameData::UnlockGroup::Stencils ? "Data1" : "TattooData2";
}

}  // namespace

void TattooGameData::SaveUnlocekedItemsToPP(UnlockGroup dataNo, std::span<const bool> unlockedItems) {
    std::string text;
    for (std::size_t item = 0; item < unlockedItems.size(); ++item) {
        if (!unlockedItems[item]) continue;
        if (!text.empty()) text += kSeparator;
        text += std::to_string(item);
    }
    Prefs().SetString(KeyOf(dataNo), text);
}

void TattooGameData::GetUnlocekedItems(UnlockGroup group, std::span<bool> unlockedItems) {
    SetUnlockedFromString(unlockedItems, Prefs().GetString(KeyOf(group)));
}

void TattooGameData::SetUnlockedFromString(std::span<bool> unlockedItems, std::string_view data) {
    if (data.empty()) return;
    const std::vector<std::string> pieces = Split(data, kSeparator);
    Log("{}", pieces.size());
    for (const std::string& piece : pieces) {
        const std::optional<int> parsed = ParseInt(piece);
        Log("{}", parsed ? "True" : "False");
        // A piece that isn't a number counts as item 0.
        const int item = parsed.value_or(0);
        // Indices outside the span are passed over, so a list saved from a longer span still
        // loads.
        if (item >= 0 && item < std::ssize(unlockedItems)) unlockedItems[item] = true;
    }
}

}  // namespace playhouse
