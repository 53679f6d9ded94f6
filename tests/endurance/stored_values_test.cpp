#include <climits>
#include <set>

#include "tests/support/doors.h"
#include "tests/support/roads.h"
#include "tests/support/way_out.h"

namespace playhouse {
namespace {

using testing::IsSupersetOf;

/// Keys that the hub, or every game's copy of the framework, writes.
const std::vector<std::string> kSharedKeys{
    "DateOfExit",
    "Gems",
    "LastAutoOpenChoujiangTime",
    "LastChoujiangTime",
    "LastTime",
    "Lifes",
    "RestLifeTimer",
    "TheRecordNumber",
    "appStartedNumber",
    "commentAppear",
    "uiTpyeAppear",
    "videoAppear",
    "SoundOn",
    "MusicOn",
    "Sound",
    "Music",
    "LevelReward",
    "VremeIzlaska",
    "Coin",
    "alreadyRated",
    // Written only by the prize wheel, by a host's answer, or once ever, at the first start.
    "item1",
    "item2",
    "item3",
    "getShowAdsLevel",
    "Lauched",
    "Won",
};

/// The keys of each game alone, many written only when something is unlocked.
const std::map<std::string_view, std::vector<std::string>> kGameKeys{
    {"slushy", {"Data2", "Data3", "Data4", "Data5", "Data6"}},
    {"tattoo", {"Data1", "TattooData2", "player1", "player2", "player3"}},
    {"cotton",
     {"Datas1", "Datas2", "Datas3", "Datas4", "Datas5", "Datas6", "Datas7", "Datas8", "Datas9", "TUTORIAL"}},
    {"nails",
     {"nailpolish", "nailshapes", "glitterynailpolish", "patterns", "stickers", "decals", "rhinestones",
      "rings", "bracelets", "tattoos"}},
    {"chips", {}},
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
        const std::vector<std::string>& own = kGameKeys.at(GetParam().area);
        spoilable.insert(kSharedKeys.begin(), kSharedKeys.end());
        spoilable.insert(own.begin(), own.end());
        // A key missing from the tables would escape the spoiling of one key at a time, below.
        EXPECT_THAT(spoilable, IsSupersetOf(keys));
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

/// One key spoiled, the rest as a played game left them.
struct SpoiledKeyCase {
    const Door* game;  ///< Empty for a shared key, which every game is entered with.
    std::string key;
};

std::vector<SpoiledKeyCase> AllSpoiledKeys() {
    std::vector<SpoiledKeyCase> cases;
    for (const std::string& key : kSharedKeys) cases.push_back({nullptr, key});
    for (const Door& door : kDoors) {
        for (const std::string& key : kGameKeys.at(door.area)) cases.push_back({&door, key});
    }
    return cases;
}

class SpoiledKey : public Playthrough, public testing::WithParamInterface<SpoiledKeyCase> {
protected:
    /// Plays the key's game, or the first one, so that the store holds what a player's would.
    void SetUp() override {
        Boot();
        PlayWhole(*this, Game());
        Prestore([&](Store& store) {
            for (const std::string& key : store.Keys()) played[key] = *store.Describe(key);
        });
        played.erase(GetParam().key);
        LearnWhatEnteringChanges();
    }

    const Door& Game() const { return GetParam().game ? *GetParam().game : kDoors.front(); }

    void EnterTheGames() {
        Boot();
        if (GetParam().game) {
            EnterGame(*this, *GetParam().game);
            LeaveGame(*this);
            return;
        }
        for (const Door& door : kDoors) {
            EnterGame(*this, door);
            LeaveGame(*this);
        }
    }

    /// Counters and times move each time; the other keys must keep their values to the letter.
    void LearnWhatEnteringChanges() {
        EnterTheGames();
        Prestore([&](Store& store) {
            for (const auto& [key, value] : played) {
                if (store.Describe(key) != value) moving.insert(key);
            }
        });
    }

    std::map<std::string, std::string> played;
    std::set<std::string> moving;
};

TEST_P(SpoiledKey, KeepsTheGamesOpenAndTheOtherKeys) {
    for (int n = 0; const StoredValue& value : kNonsense) {
        SCOPED_TRACE(fmt::format("Nonsense {}", n++));
        Prestore([&](Store& store) { Write(store, GetParam().key, value); });
        EnterTheGames();
        ASSERT_THAT(TakeFaults(), testing::IsEmpty());
        Prestore([&](Store& store) {
            for (const auto& [key, before] : played) {
                ASSERT_TRUE(store.Has(key)) << key << " was lost";
                if (!moving.contains(key)) {
                    EXPECT_EQ(store.Describe(key), before) << key << " was changed";
                }
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, SpoiledKey, testing::ValuesIn(AllSpoiledKeys()), [](const auto& test) {
    return fmt::format("{}_{}", test.param.game ? test.param.game->area : "shared", test.param.key);
});

}  // namespace
}  // namespace playhouse
