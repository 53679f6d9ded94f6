/*
 * Carries the player from one scene to the next in two hops. `HideSceneAndLoadNext` stores the
 * level's name, shuts the curtain and, once it has closed, loads a small relay scene; the
 * transition placed there finds the kept one through `Instance()`, loads the stored name and
 * destroys itself. `bLoadScene` spans the time from the request to the relay's load, and while it
 * is set further requests and calls to open the curtain are ignored. The subclasses differ in
 * where the curtain lives and what may delay it.
 */
#include "framework/transition/level_transition.h"

#include "framework/game/global_variables_to.h"
#include "framework/input/block_clicks.h"
#include "framework/menu/menu_managers.h"
#include "framework/sound/sound_managers.h"
#include "shell/bridge/bridge.h"
#include "shell/bridge/hub_return.h"

namespace playhouse {
namespace {

// Also times the advertisement in `LevelTransition_to`, which is due as the curtain finishes
// closing if no pause holds the change back.
constexpr float kClosingSeconds = 1.2f;

}  // namespace

void GameLevelTransition::OnCreate() {
    if (!Instance()) {
        Instance() = this;
        return object().KeepAcrossScenes();
    }
    // A second one is the relay scene's: it passes the player on, and goes.
    if (Scenes().active() == relayScene_ && !Instance()->nextLevelName.empty())
        Scenes().Load(Instance()->nextLevelName);
    SetEnabled(false);
    object().Destroy();
}

void GameLevelTransition::HideSceneAndLoadNext(const std::string& levelName) {
    // The flag is tested and set in one step, so the first request wins and a later one cannot
    // replace the level's name.
    if (std::exchange(bLoadScene, true)) return;
    nextLevelName = levelName;
    CloseCurtain();
    StartRoutine(LoadScene());
}

void GameLevelTransition::BeginFarewell() {
    farewell_ = true;
    BlockTaps();
}

void GameLevelTransition::OnSceneLoaded(const std::string&) {
    farewell_ = false;
}

void GameLevelTransition::HideAndShowSceneWithoutLoading() {
    if (bLoadScene) return;
    CloseCurtain();
    StartRoutine(WaitHideAndShowScene());
}

void GameLevelTransition::CloseCurtain() {
    // This stops every routine of the component, so a caller must start its own routine after this
    // call, not before.
    StopAllRoutines();
    BlockTaps();
    if (!anim) return;
    anim->object().SetActive(true);
    anim->SetBool("bClose", true);
}

void GameLevelTransition::ShowScene() {
    if (anim && !bLoadScene) anim->SetBool("bClose", false);
}

Routine GameLevelTransition::LoadScene() {
    co_await Checkpoint();
    // The list is copied before the sounds are stopped, so the second stop after the wait does not
    // depend on what the first leaves in it.
    const Ref<GameSoundManager> sounds = Live<GameSoundManager>();
    const std::vector<Sound> longSounds = sounds ? sounds->listStopSoundOnExit : std::vector<Sound>();
    if (sounds) sounds->StopActiveSoundsOnExitAndClearList();
    co_await Seconds(kClosingSeconds);
    co_await Checkpoint();
    // The scene ran on behind the curtain, and may have started one again.
    for (const Sound& sound : longSounds) sound->Stop();
    // Cleared before the load, or the next scene's `ShowScene` would find it set and leave the
    // curtain shut. It is cleared even when no load follows, so that later requests are heard.
    bLoadScene = false;
    // The back key may have left the game in this very frame, and the relay would then lead nowhere.
    if (!Scenes().loadRequested()) Scenes().Load(relayScene_);
}

Routine GameLevelTransition::WaitHideAndShowScene() {
    co_await Seconds(hiddenSeconds_);
    // The qualified call passes over an override such as `KeptCurtainTransition::ShowScene`, which
    // blocks taps itself; the next line does that here for every kind of curtain.
    GameLevelTransition::ShowScene();
    BlockTapsFor(1);
}

void SceneCurtainTransition::OnSceneLoaded(const std::string& scene) {
    GameLevelTransition::OnSceneLoaded(scene);
    anim = Find<Animator>("TransitionImageC");
    // The first visit comes straight from the splash.
    if (!anim || (scene == homeScene_ && bFirstLoadMainScene(homeScene_))) return;
    // The state makes the curtain shut at once, without its closing movement, and the bool is what
    // `ShowScene` later clears to open it.
    anim->SetBool("bClose", true);
    anim->Play("DefaultClosed");
}

void LevelTransition::OnFrame() {
    if (InHub()) object().Destroy();
}

void LevelTransition_to::HideSceneAndLoadNext(const std::string& levelName) {
    // The base class would drop a repeated request by itself, but the advertisement below would
    // still be scheduled again.
    if (leaving()) return;
    Shared<GlobalVariables_to>().ClearAllPauseEvents();
    GameLevelTransition::HideSceneAndLoadNext(levelName);
    CallAfter("ShowADS", kClosingSeconds, ShowADS);
}

Routine LevelTransition_to::Checkpoint() {
    return PauseCheckpoint();
}

void KeptCurtainTransition::ShowScene() {
    GameLevelTransition::ShowScene();
    BlockTapsFor(1);
}

LevelTransitionFlower::LevelTransitionFlower() : KeptCurtainTransition("TransitionSceneSSS", 2) {
    Answers("AnimEventHideSceneAnimStarted", [](const Argument&) {});
    Answers("AnimEventShowSceneAnimFinished", [](const Argument&) { ShowADS(); });
}

bool IsSayingFarewell() {
    return GameLevelTransition::Instance() && Curtain().sayingFarewell();
}

bool IsLeavingScene() {
    return GameLevelTransition::Instance() && Curtain().leaving();
}

bool GameLevelTransition::covers() const {
    // The curtain's shield is up for exactly that long.
    if (!anim || !anim->object().active()) return false;
    const Ref<Object> shield = anim->object().FindChild("Shield");
    return shield && shield->active();
}

bool IsSceneCovered() {
    return GameLevelTransition::Instance() && Curtain().covers();
}

void ShowADS() {
    Log("Finished 50%");
    // Numbers from 0 to 50 go on to the bridge, and 51 to 99 end here.
    if (Random().Int(0, 99) > 50) return;
    if (const Ref<Bridge> bridge = Bridge::OfScene()) bridge->CallShowAds();
    Log("6666666666666666");
}

}  // namespace playhouse
