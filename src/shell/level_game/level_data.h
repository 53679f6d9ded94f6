#pragma once

#include "platform/platform.h"

namespace playhouse::level_game {

enum class BoostType { ColorBallBoost, AimBoost, ExtraSwitchBallsBoost };

/// A kind of ball.
struct ItemKind {
    Sprite sprite;
    int color = 0;
    int itemType = 0;
    int appearBallAfterDestroyNum = 0;

    const ItemKind& GetNextBallAfterDestroy() const;
};

/// The settings that all levels share.
struct LevelEditorBase {
    /// What a player who has run out of moves can buy, and its price in gems.
    int ExtraFailedMoves = 5;
    int FailedCost = 12;
    std::vector<ItemKind> items;
};

inline const ItemKind& ItemKind::GetNextBallAfterDestroy() const {
    return Shared<LevelEditorBase>().items.at(appearBallAfterDestroyNum);
}

/// The level in play.
class LevelData {
public:
    int currentLevel = 1;

    /// The moves that are left, never below 0.
    float LimitAmount() const { return limit_; }
    void SetLimitAmount(float amount) { limit_ = std::max(amount, 0.f); }

private:
    float limit_ = 0;
};

/// What a level asks the player to collect.
struct Target {
    int target_count = 0;
    int total_target_count = 0;

    void AddTargetCount(int n) { target_count += n; }
    bool CheckTargetComplete() const { return target_count >= total_target_count; }
};
struct CubTarget : Target {};

struct GameItemData {
    std::string name;
    int stars = 0;
    std::string code;
    bool unlocked = false;
};
using GameItemData_Girl = GameItemData;

struct MyHashObject {
    std::string Key, Value;
};

// The leaderboard, its friends and the map file have no source in this app, and so no fields.
struct LeadboardPlayerData {};
struct FriendData {};
struct map {};
struct GenericClass {};

}  // namespace playhouse::level_game
