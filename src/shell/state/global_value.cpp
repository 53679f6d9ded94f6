/*
 * Keeps the hub's values in the preference store. Integers are read and written there directly,
 * while the record's slots are read through a parsed copy that is renewed when the store's
 * revision changes. The two lottery dates live in shared memory and meet the store only in their
 * Read and Refresh functions, so a changed date must be refreshed to outlast the run.
 */
#include "shell/state/global_value.h"

#include <climits>

#include "platform/app.h"
#include "platform/core/parse.h"
#include "shell/state/player_prefs_extend.h"

namespace playhouse {

int StoredInt::Get() const {
    if (writesDefault && !Prefs().Has(key)) Set(fallback);
    return Prefs().GetInt(key, fallback);
}

void StoredInt::Set(int value) const {
    Prefs().SetInt(key, value);
}

void StoredInt::Add(int amount) const {
    // The sum is made in 64 bits, where two ints cannot overflow, and then cut: INT_MAX plus 10
    // stays INT_MAX.
    Set(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{Get()} + amount, INT_MIN, INT_MAX)));
}

namespace GlobalValue {
namespace {

constexpr std::string_view kRecordKey = "TheRecordNumber";
constexpr std::string_view kDrawKey = "LastChoujiangTime";
constexpr std::string_view kResetKey = "LastAutoOpenChoujiangTime";
constexpr DateTime kLongAgo = Date(std::chrono::year(1) / 1 / 1);

struct LotteryDates {
    DateTime draw = kLongAgo;
    DateTime reset = kLongAgo;
};

using Slots = std::array<int, 10>;

/// The record as last read, and when: the hub reads it several times a frame, and splitting a long stored
/// text each time would cost in proportion to whatever the text holds.
struct ReadRecord {
    std::optional<std::uint64_t> revision;
    Slots record{};
};

Slots ParseRecord() {
    Slots record{};
    const auto pieces = PlayerPrefsExtend::GetStringArray(kRecordKey, PlayerPrefsExtend::kSeparator);
    // The shorter length rules: "3|x|5" gives 3, 0, 5 and seven more zeros, and pieces after the
    // tenth are dropped.
    for (std::size_t slot = 0; slot < std::min(record.size(), pieces.size()); ++slot) {
        record[slot] = ParseInt(pieces[slot]).value_or(0);
    }
    return record;
}

void ReadDate(std::string_view key, DateTime& date, void (*refresh)()) {
    const std::string text = Prefs().GetString(key);
    if (text.empty()) {
        // Yesterday makes the wheel see a new day at once. The date must be set before the call,
        // since refresh takes no argument and stores the shared date that this reference names.
        date = Time().Now() - std::chrono::days(1);
        refresh();
    } else {
        date = ParseDateTime(text).value_or(date);
    }
}

}  // namespace

bool VideosOffered() {
    return VideoAppear.Get() == 1;
}

bool RatingOffered() {
    return CommentAppear.Get() == 1;
}

std::array<int, 10> TheRecordNumber() {
    ReadRecord& read = Shared<ReadRecord>();
    // The revision starts empty, which equals no number, so the first call parses.
    if (read.revision != Prefs().Revision()) {
        read.record = ParseRecord();
        read.revision = Prefs().Revision();
    }
    return read.record;
}

int Record(RecordSlot slot) {
    return TheRecordNumber()[static_cast<int>(slot)];
}

void SetRecord(RecordSlot slot, int value) {
    // The slots share one stored text, so all ten are written back to change one.
    std::array record = TheRecordNumber();
    record[static_cast<int>(slot)] = value;
    PlayerPrefsExtend::SetIntArray(kRecordKey, {record.begin(), record.end()});
}

DateTime& LastChoujiangTime() {
    return Shared<LotteryDates>().draw;
}

DateTime& LastAutoOpenChoujiangTime() {
    return Shared<LotteryDates>().reset;
}

void ReadLastChoujiangTime() {
    ReadDate(kDrawKey, LastChoujiangTime(), RefreshLastChoujiangTime);
}

void RefreshLastChoujiangTime() {
    Log("保存抽奖时间：{}", FormatDateTime(LastChoujiangTime()));
    Prefs().SetString(kDrawKey, FormatDateTime(LastChoujiangTime()));
}

void ReadLastAutoOpenChoujiangTime() {
    ReadDate(kResetKey, LastAutoOpenChoujiangTime(), RefreshLastAutoOpenChoujiangTime);
}

void RefreshLastAutoOpenChoujiangTime() {
    Prefs().SetString(kResetKey, FormatDateTime(LastAutoOpenChoujiangTime()));
}

}  // namespace GlobalValue
}  // namespace playhouse
