/*
 * Shows the finished hand with its tattoos on a random background, and lights one random sparkle
 * at a time.
 */
#include "games/nails/final_scene_manager.h"

namespace playhouse {

void FinalSceneManager::OnStart() {
    ShowBg(Random().Int(0, std::ssize(bgSprites) - 1));
    HandDisplay::OnStart();
    InstantiateAllTattoos();
}

void FinalSceneManager::ShowBg(int index) {
    // Wraps round: with 4 backgrounds, the one after index 3 is 4 % 4 = 0. The list must not be
    // empty, as the remainder would divide by zero.
    currentBg = index % std::ssize(bgSprites);
    bgImageHolder->sprite = bgSprites[currentBg];
}

void FinalSceneManager::FireSparkles() {
    StopAllSparkles();
    Random().Pick(sparkles)->SetActive(true);
}

void FinalSceneManager::StopAllSparkles() {
    for (const Ref<Object>& sparkle : sparkles) sparkle->SetActive(false);
}

void RandomAnimation(Animator& animator) {
    animator.SetInteger("IdleIndex", Random().Int(0, 3));
}

}  // namespace playhouse
