#pragma once

#include <functional>
#include <map>

namespace playhouse {

class Object;

/// What a rewarded video is for. 1 to 8 go through `InitScript`, 11 to 25 through `Service`.
enum class VideoOrder {
    TenGems = 1,
    LotteryDraw = 2,
    ExtraMoves = 3,
    CupPattern = 4,
    CupSticker = 5,
    CandyTopping = 6,
    FruitTopping = 7,
    Flavor = 8,
    Coins = 11,
    CottonItem = 12,
    HundredGems = 13,
    NailItem = 14,
    TattooItem = 22,
    TattooModel1 = 23,
    TattooModel2 = 24,
    TattooModel3 = 25,
    None = 99,
};

/// What a rating is for. Each bridge has its own idea of the reward; only `InitScript` knows the second.
enum class CommentOrder { Reward = 1, ThirdGame = 2, None = 99 };

/// What the games ask the shell to do for them, since the shell knows none of them.
struct GameHooks {
    /// Is given the bridge's object. Returns false when what it would unlock is not in the scene; the order
    /// then stays pending.
    using VideoEffect = std::function<bool(Object& camera)>;

    std::map<VideoOrder, VideoEffect> videoEffects;
    /// A second after each `InitScript` starts: the slushy game prepares its stored lists.
    std::function<void()> initGameData = [] {};
};

}  // namespace playhouse
