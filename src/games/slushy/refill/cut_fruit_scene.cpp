/*
 * Serves the fruit of the chosen flavour on the cutting board and moves on to "MixSlush" once all
 * of it is cut. The board's callbacks are set before Begin serves anything, so that no cut goes
 * unheard.
 */
#include "games/slushy/refill/cut_fruit_scene.h"

#include <array>

namespace playhouse {
namespace {

// By the same index as Fruits: index 3 is served five fruits, index 1 two.
constexpr std::array<int, GameData::kFlavorCount> maxFruits{3, 2, 2, 5, 2, 5, 4, 2, 2, 2};
constexpr float kCutMargin = 0.1505f;
constexpr float kCurtainSeconds = 1;
constexpr float kLingerSeconds = 1;
constexpr int kStrokeHint = 0;

}  // namespace

void CutFruitScene::OnStart() {
    board->cutMargin = kCutMargin;
    board->onFruitFlyingIn.Add([] { PlaySound(&SoundManager::ShowCup); });
    board->onKnifeMoved.Add(StopSlushyHint);
    board->onCut.Add([] { PlaySound(&SoundManager::KnifeCutSound); });
    board->onAllCut.Add([this] { StartRoutine(LevelCompleted()); });
    StartRoutine(Begin());
}

Routine CutFruitScene::Begin() {
    Curtain().ShowScene();
    co_await Seconds(kCurtainSeconds);
    const int selectedFruit = RefillFlavor();
    co_await board->Serve(Fruits.at(selectedFruit), maxFruits.at(selectedFruit));
    ShowSlushyHint(kStrokeHint);
    ArmBackKey();
}

Routine CutFruitScene::LevelCompleted() {
    return MoveOn("MixSlush", kLingerSeconds);
}

}  // namespace playhouse
