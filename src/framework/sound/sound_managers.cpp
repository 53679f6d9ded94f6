/*
 * Routes clicks and effects to whichever sound manager is live, and does nothing when none is.
 */
#include "framework/sound/sound_managers.h"

#include "shell/bridge/hub_return.h"

namespace playhouse {

void SoundManager::OnFrame() {
    if (InHub()) object().Destroy();
}

void FingerSoundManager::Play_MenuMusic() {
    PlayIfOn(menuMusic);
    Log("MenuMusic Played");
}

void FingerSoundManager::Stop_MenuMusic() {
    if (soundOn == 1) menuMusic->Stop();
}

void PlayClick() {
    // The two manager types share only SoundOwner, which has no click of its own, so each is
    // looked up separately.
    if (const Ref<GameSoundManager> manager = Live<GameSoundManager>()) manager->Play_ButtonClick();
    if (const Ref<FingerSoundManager> manager = Live<FingerSoundManager>()) manager->Play_ButtonClick();
}

void PlayEffect(std::string_view sound) {
    const Ref<SoundOwner> owner = Live<SoundOwner>();
    if (owner && owner->soundOn == 1) owner->object().Child("Effects").Get<AudioSource>()->PlayOneShot(sound);
}

}  // namespace playhouse
