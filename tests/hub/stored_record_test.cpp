#include "shell/state/global_value.h"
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

}  // namespace
}  // namespace playhouse
