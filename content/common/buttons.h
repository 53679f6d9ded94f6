#pragma once

#include "framework/sound/sound_settings.h"

namespace playhouse {

/// The round buttons, in the order of their sheet. A face is 118 pixels across: keep them 130 apart.
// clang-format off
enum class Icon {
    Home,     Next,          Back,    Replay,   Play,    Yes,
    No,       Close,         SoundOn, SoundOff, MusicOn, MusicOff,
    Settings, SettingsClose, Undo,    Redo,     Reset,   Trash,
    Camera,   Left,          Right,   Up,       Down,    MoreGames,
    Privacy,  Hub,           Pause,   Shop,     Rate,    Video,
    Gift,     Exit,          Plus,    Eraser,   OffMark, Blank,
};
// clang-format on

inline constexpr Vec2 kTopLeft{-318, 616};
inline constexpr Vec2 kTopRight{318, 616};

Sprite IconSprite(Icon icon);
Node RoundButton(Node parent, std::string name, Icon icon);

/// "ButtonHome", at the top left.
Node HomeButton(Node parent);
/// "ButtonNext", at the top right. It pops up whenever it is shown, and then beckons.
Node NextButton(Node parent);
/// "ButtonSound", whose two looks it hands to `icons`.
Node SoundSwitch(Node parent, SoundButton& icons);

/// "GameCoins", at the top, whose "Text" always shows the wallet.
Node GemCounter(Node parent);

}  // namespace playhouse
