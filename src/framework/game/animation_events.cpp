/*
 * Turns the named events of animations into calls and messages. The constructors register their
 * answers through Relay, which drops the event's argument, or RelayToScene, which hands it on. The
 * base registers "StartParticles" first, so the derived types answer that as well. Parents,
 * children and the transition are looked up when an event arrives, not when it is registered.
 */
#include "framework/game/animation_events.h"

#include "framework/sound/sound_managers.h"
#include "framework/transition/level_transition.h"

namespace playhouse {
namespace {

// A type of its own, so that Shared keeps this string apart from other shared strings.
struct NailSceneToLoad : std::string {};

}  // namespace

GameAnimationEvents::GameAnimationEvents() {
    Relay("StartParticles", [this] { object().GetBelow<ParticleSystem>()->Play(); });
}

void GameAnimationEvents::Relay(std::string event, std::function<void()> action) {
    Answers(std::move(event), [action](const Argument&) { action(); });
}

void GameAnimationEvents::RelayToScene(std::string event, std::string message, Receiver receiver) {
    // Captures by value, because the message and receiver parameters are gone by the time the
    // event arrives.
    Answers(std::move(event), [=](const Argument& argument) { SceneMessage(message, argument, receiver); });
}

AnimationEvents::AnimationEvents() {
    // Leaving for the hub takes the transition away while the curtain may still be moving.
    Relay("AnimEventHideSceneAnimStarted", [] {
        if (const auto transition = Live<LevelTransition>()) transition->AnimEventHideSceneAnimStarted();
    });
    Relay("AnimEventShowSceneAnimFinished", [] {
        const auto transition = Live<LevelTransition>();
        // ShowADS comes after the transition has dealt with the end of its animation; without a
        // live transition neither happens.
        if (!transition) return;
        transition->AnimEventShowSceneAnimFinished();
        ShowADS();
    });
    Relay("CleaningAnimationFinished", [this] { object().parent()->Send("CleaningAnimationFinished"); });

    RelayToScene("SelectFlavorBGZoomInFinished", "FillSlushContainer");
    RelayToScene("SelectFlavorBGZoomOutFinished", "SelectFlavorBGZoomOutFinished");
    Relay("FlavorContainerOpened", [] {});
    // The sound is stopped by "FlavorContainerEndFilling", so an animation that raises this event
    // needs that one too.
    Relay("FlavorContainerStartFilling", [] { PlaySound(&SoundManager::FillFlavor); });
    Relay("FlavorContainerEndFilling", [] { StopSound(&SoundManager::FillFlavor); });
    Relay("FillSlushFlavorFinished", [] {
        Log("FillSlushContainerFinished");
        SceneMessage("FillSlushContainerFinished", {}, Receiver::Required);
    });

    // The pitcher's drag item is on the parent.
    Relay("PitcherStarFillingWaterToMold",
          [this] { object().parent()->Send("PitcherFillMold", {}, Receiver::Required); });
    Relay("PitcherFinishFillingWaterToMold", [] {});
    Relay("PitcherAnimEnd", [this] { object().parent()->Send("AnimationFinished", {}, Receiver::Required); });
}

AnimationEvents_to::AnimationEvents_to() {
    // The child is picked by position, so reordering this object's children changes which
    // particles play.
    Relay("ShovelHitGroundAnimation", [this] { object().Child(1).Get<ParticleSystem>()->Play(); });
    RelayToScene("SpiceOnChipsAnimation", "SpiceOnChipsAnimation");
    RelayToScene("ChangeTaskAnimation", "ChangeTask");
    RelayToScene("BagInPositionAnimation", "BagInPositionAnimation");
    RelayToScene("BagFullAnimation", "BagFullAnimation");
    Answers("SetAnimSpeed", [this](const Argument& animSpeed) {
        // The event has to carry a float: std::get throws for an argument of another type.
        object().Get<Animator>()->speed = std::get<float>(animSpeed);
    });
}

AnimationEventsFlower::AnimationEventsFlower() {
    Relay("CleaningAnimationFinished",
          [this] { object().parent()->parent()->Send("CleaningAnimationFinised"); });
    RelayToScene("InsertFlavorAnimationFinished", "StartTutorial", Receiver::Optional);
    RelayToScene("MachineStartingAnimationFinished", "MachineStarted", Receiver::Optional);
}

FigerAnimEvents::FigerAnimEvents() {
    // The name is read when the event arrives, so it must be set by then, and the latest one set
    // is loaded.
    Relay("LoadScene", [] { Scenes().Load(sceneToLoad()); });
}

std::string& FigerAnimEvents::sceneToLoad() {
    return Shared<NailSceneToLoad>();
}

}  // namespace playhouse
