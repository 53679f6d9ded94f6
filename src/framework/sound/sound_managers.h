#pragma once

#include "framework/sound/game_sound_manager.h"

namespace playhouse {

/// The slushy game's.
class SoundManager : public GameSoundManager {
public:
    Sound ButtonClick2, ShowCup, FillCup, UnlockFlavor, EmptyFlavor, ActionCompleted, Decoration, Straw,
        DrinkSlush, CameraSound, MoldSelected, WaterSound, ShowFreezer, FreezerDoorOpen, FreezerDoorClose,
        FreezerOnSound, KnifeCutSound, InsertIce, InsertFruit, Blender, FillFlavor;

protected:
    void OnFrame() override;
};

/// The chips game's.
class SoundManager_to : public GameSoundManager {
public:
    Sound ButtonClick2, KnifeCutSound, PlugInSound, OnOffSound, FryingSound, FryingSound2, ActionFailedSound,
        ActionCompleted, UnlockFlavor, PotatoMachineSound, AirBlowerSound, WaterHoseSound, ErrorSound,
        DigSound, PickPotatoSound, PeelPotatoSound, AddSpiceSound, PotatoBagSound;
};

/// The cotton candy game's.
class SoundManagerFlower : public GameSoundManager {
public:
    Sound SelectStick, SelectFlavor, SelectDecoration, ShowShelf, MenuHide, CottonMachine, EatingCompleted,
        InsertSugar, Bite, MachineOn, CottonDone, UnlockedDecoration, ShowDecorationMenu, HideDecorationMenu;
};

class TattooSoundManager : public GameSoundManager {
public:
    Sound ButtonClick2, SelectDecoration, CottonDone, UnlockedDecoration, ShowDecorationMenu,
        HideDecorationMenu, CheckButton, ParticlesSound, Temperature, BloodPressure, Cotton, Needle,
        RemoveStencil, TattooMachine, Laser;
};

/// The nail game's, whose one switch governs the music too.
class FingerSoundManager : public SoundOwner {
public:
    Sound menuMusic, buttonClick, itemSelect, takePhoto;

    void Play_MenuMusic();
    void Stop_MenuMusic();
    void Play_ButtonClick() { PlayIfOn(buttonClick); }
    void Play_ItemSelect() { PlayIfOn(itemSelect); }
    void Play_TakePhoto() { PlayIfOn(takePhoto); }
};

// How the rules make sounds: PlaySound(&SoundManager::FillCup). All do nothing when there is no such manager.

template <typename Manager>
void PlaySound(Sound Manager::*sound) {
    if (const Ref<Manager> manager = Live<Manager>()) manager->Play_Sound(*manager.*sound);
}

template <typename Manager>
void RestartSound(Sound Manager::*sound) {
    if (const Ref<Manager> manager = Live<Manager>()) manager->StopAndPlay_Sound(*manager.*sound);
}

template <typename Manager>
void StopSound(Sound Manager::*sound) {
    if (const Ref<Manager> manager = Live<Manager>()) manager->Stop_Sound(*manager.*sound);
}

template <typename Manager>
void StopSoundOnExit(Sound Manager::*sound) {
    if (const Ref<Manager> manager = Live<Manager>()) manager->listStopSoundOnExit.push_back(*manager.*sound);
}

/// The button click of whichever game is being played.
void PlayClick();

/// A baked sound that belongs to an animation rather than to the rules. It obeys the sound switch.
void PlayEffect(std::string_view sound);

}  // namespace playhouse
