#include "shell/state/global_value.h"
#include "tests/support/counted_heap.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

using StoredRecord = EngineTest;

TEST_F(StoredRecord, IsReadAgainOnceAnyStoredValueChanged) {
    const auto drawsToday = [] { return GlobalValue::Record(RecordSlot::DrawsToday); };
    EXPECT_EQ(drawsToday(), 0);
    Prefs().SetString("TheRecordNumber", "2|0|0");
    EXPECT_EQ(drawsToday(), 2);
    Prefs().SetString("TheRecordNumber", "3" + std::string(600'000, '|'));
    EXPECT_EQ(drawsToday(), 3);
    GlobalValue::SetRecord(RecordSlot::LevelsToday, 5);
    EXPECT_EQ(Prefs().GetString("TheRecordNumber"), "3|0|5|0|0|0|0|0|0|0");
    Prefs().Delete("TheRecordNumber");
    EXPECT_EQ(drawsToday(), 0);
}

#ifndef __SANITIZE_ADDRESS__
// Reading a stored value costs the same whatever it holds, once it has been read: the hub reads the record
// several times a frame, and splitting a long one each time made it crawl.
TEST_F(StoredRecord, ALongRecordOnceReadIsReadAgainWithoutSplittingIt) {
    constexpr int kReads = 100;
    Prefs().SetString("TheRecordNumber", "2" + std::string(600'000, '|'));
    EXPECT_EQ(GlobalValue::Record(RecordSlot::DrawsToday), 2);
    const long before = counted_heap::allocations;
    for (int read = 0; read < kReads; ++read) EXPECT_EQ(GlobalValue::Record(RecordSlot::DrawsToday), 2);
    EXPECT_EQ(counted_heap::allocations, before);
}
#endif

}  // namespace
}  // namespace playhouse
