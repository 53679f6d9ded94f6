/*
 * Fits the level game's menus to the boost, the level, the offers and the stored switches, with
 * the boost and the lesson picked by number through `ShowEntry`.
 */
#include "shell/level_game/level_menus.h"

#include "shell/hub/hub_audio.h"
#include "shell/level_game/game_event.h"
#include "shell/state/global_value.h"

namespace playhouse::level_game {

void PurchasedMenu::SetIconSprite(BoostType boost) {
    // The boost's number is the entry's number, so the menu's entries must keep the order of
    // `BoostType`.
    ShowEntry(static_cast<int>(boost));
    icon->SetNativeSize();
    icon->object().scale = Vec2{2};
}

void Tutorial::OnStart() {
    constexpr std::array kLevelsWithLessons{1, 2, 3, 4, 5, 6, 7, 8, 11, 15, 17, 26, 41};
    const auto lesson = std::ranges::find(kLevelsWithLessons, Shared<LevelData>().currentLevel);
    // The entry is the level's place in the list, not its number: level 11 is at index 8, level 15
    // at index 9.
    if (lesson != kLevelsWithLessons.end()) return ShowEntry(lesson - kLevelsWithLessons.begin());
    GameEvent::SetGameStatus(GameState::Playing);
    object().SetActive(false);
}

void GameFailVideo::OnStart() {
    const bool offered = GlobalValueTWO::VideosOffered();
    Video->SetActive(offered);
    // Without a video beside it the button moves to x = 0.
    Buy5Ball->SetLocalPosition({offered ? -300 : 0, -500});
}

void AudioSettingsUI::OnEnable() {
    Object& mark = object().Child(0);
    if (mark.name == "MusicOn") mark.SetActive(Prefs().GetFloat("Music") == 0);
    if (mark.name == "SoundOn") {
        const bool sound = Prefs().GetInt("Sound") != 0;
        SoundBase::SetMixer(sound);
        mark.SetActive(!sound);
    }
}

}  // namespace playhouse::level_game
