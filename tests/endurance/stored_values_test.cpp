#include <climits>
#include <set>

#include "tests/support/doors.h"
#include "tests/support/roads.h"
#include "tests/support/way_out.h"

namespace playhouse {
namespace {

using testing::IsSupersetOf;

/// What each game stores only when something is unlocked or declined, so that playing it does not write them.
const std::map<std::string_view, std::vector<std::string>> kRareKeys{
    {"slushy",
     {"Data3", "Data4", "Data5", "Data6", "Gems", "Coin", "TheRecordNumber", "alreadyRated", "Sound",
      "Music"}},
    {"tattoo", {"Data1", "TattooData2", "player1", "player2", "player3"}},
    {"cotton", {"Datas1", "Datas2", "Datas3", "Datas4", "Datas5", "Datas6", "Datas7", "Datas8", "Datas9"}},
    {"nails",
     {"nailpolish", "nailshapes", "glitterynailpolish", "patterns", "stickers", "decals", "rhinestones",
      "rings", "bracelets", "tattoos"}},
    {"chips", {"SoundOn", "MusicOn"}},
};

std::string Repeated(std::string_view text, int times) {
    std::string whole;
    while (times-- > 0) whole += text;
    return whole;
}

const std::vector<StoredValue> kNonsense{
    "", Repeated("7;7,7|", 5000), "-1;-40,-7", "99999999999999999999", "no number", -7, INT_MAX, 1e30f,
};

void Write(Store& store, const std::string& key, const StoredValue& value) {
    if (const auto* number = std::get_if<int>(&value)) store.SetInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) store.SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
}

class SpoiledStore : public Playthrough, public testing::WithParamInterface<Door> {
protected:
    /// Plays the game once, to learn what it stores.
    void SetUp() override {
        Boot();
        PlayWhole(*this, GetParam());
        Prestore([&](Store& store) { keys = store.Keys(); });
        const std::vector<std::string>& rare = kRareKeys.at(GetParam().area);
        spoilable.insert(rare.begin(), rare.end());
        spoilable.insert(keys.begin(), keys.end());
    }

    /// A spoiled list may well lock something that the usual road picks.
    void PlayAsFarAsTheLocksAllow() {
        try {
            PlayWhole(*this, GetParam());
        } catch (const std::runtime_error&) {
            Monkey(20);
            FindTheHub(*this);
        }
    }

    std::vector<std::string> keys;
    std::set<std::string> spoilable;
};

TEST_P(SpoiledStore, StopsNoGameAndCostsNoKey) {
    for (int n = 0; const StoredValue& value : kNonsense) {
        SCOPED_TRACE(fmt::format("Nonsense {}", n++));
        Prestore([&](Store& store) {
            for (const std::string& key : spoilable) Write(store, key, value);
        });
        Boot();
        EnterGame(*this, GetParam());
        LeaveGame(*this);
        PlayAsFarAsTheLocksAllow();
        ASSERT_THAT(TakeFaults(), testing::IsEmpty());
        EXPECT_THAT(Prefs().Keys(), IsSupersetOf(keys));
    }
}

INSTANTIATE_TEST_SUITE_P(Games, SpoiledStore, testing::ValuesIn(kDoors),
                         [](const auto& test) { return test.param.area; });

}  // namespace
}  // namespace playhouse
