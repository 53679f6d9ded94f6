#pragma once

#include <array>
#include <string_view>

#include "platform/core/clock.h"

namespace playhouse {

/// An integer in the preference store.
struct StoredInt {
    std::string_view key;
    int fallback = 0;
    /// Whether reading an absent key stores the fallback.
    bool writesDefault = false;

    int Get() const;
    void Set(int value) const;
    /// Stops at the ends of an int's range.
    void Add(int amount) const;
};

/// The slots of "TheRecordNumber" that mean something.
enum class RecordSlot { DrawsToday = 0, LevelsToday = 2, SlushyListsWritten = 3, ThirdGameUnlocked = 6 };

/// What the hub keeps between runs.
namespace GlobalValue {

inline constexpr StoredInt VideoAppear{"videoAppear", 0, true};
inline constexpr StoredInt CommentAppear{"commentAppear", 0, true};
inline constexpr StoredInt UITpyeAppear{"uiTpyeAppear", 1, true};
inline constexpr StoredInt GetShowAdsLevel{"getShowAdsLevel"};
inline constexpr StoredInt Coin{"Coin"};
inline constexpr StoredInt Item1{"item1", 1};
inline constexpr StoredInt Item2{"item2", 1};
inline constexpr StoredInt Item3{"item3", 1};

/// Whether locked things open by a rewarded video, and whether the rating is offered.
bool VideosOffered();
bool RatingOffered();

/// Read from the store each time, though the stored text is parsed again only once some stored value has
/// changed. A slot that is missing or unreadable is 0, and the others are kept.
std::array<int, 10> TheRecordNumber();
int Record(RecordSlot slot);
void SetRecord(RecordSlot slot, int value);

/// The last draw of the lottery, and the last daily reset. `Read` loads one from the store, where an absent
/// date becomes yesterday and an unreadable one is ignored; `Refresh` stores it.
DateTime& LastChoujiangTime();
DateTime& LastAutoOpenChoujiangTime();
void ReadLastChoujiangTime();
void RefreshLastChoujiangTime();
void ReadLastAutoOpenChoujiangTime();
void RefreshLastAutoOpenChoujiangTime();

}  // namespace GlobalValue

namespace GlobalValueTWO = GlobalValue;

}  // namespace playhouse
