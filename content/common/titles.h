#pragma once

#include <initializer_list>

#include "content/common/curtain.h"
#include "content/common/furniture.h"
#include "framework/game/home_scenes.h"

namespace playhouse {

// The way into a game: its splash, which brings the kept objects, its home scene, and its relay scene. `area`
// is the game's folder, whose "title/background" and "title/emblem" are shown.

/// Returns the bar's track.
Node SplashScreen(Node scene, std::string_view area);
/// Puts "ProgressBar" on the track.
void FillingBar(Node track);

/// The emblem, its sparkles "psLogo" and the big "ButtonPlay", which is returned.
Node TitleScreen(const Stage& stage, std::string_view area);
/// The same, with the sound switch, bound to a home scene's controller.
void TitleScreen(const Stage& stage, std::string_view area, GameHomeScene& home);
/// "ButtonHub", at the top left.
Node HubButton(const Stage& stage);
/// "ButtonExit", at the bottom left: for a game with a second way out.
Node ExitButton(const Stage& stage);

/// The kept "Transition" of a game whose curtain travels with it.
Node KeptCurtain(Node scene, bool reports);

template <typename GameTransition>
void RelayScene(Node scene) {
    scene.MainCamera();
    HangCurtain(scene.Canvas("Canvas").Layer("ShutCurtain"));
    scene.Group("Transition").Add<GameTransition>();
}

inline constexpr bool kLoops = true;

/// A row of a game's table of sounds.
template <typename Manager>
struct SoundRow {
    Sound Manager::*field;
    const char* clip;
    bool loops = false;
};

/// A game's kept sound manager, with a source for each row and one for `PlayEffect`.
template <typename Manager>
void SoundTable(Node scene, std::string name, std::initializer_list<SoundRow<Manager>> rows) {
    const Node holder = scene.Group(std::move(name));
    Manager& manager = holder.Add<Manager>();
    holder.Sound("Effects", "");
    for (const SoundRow<Manager>& row : rows) {
        manager.*row.field = holder.Sound(Split(row.clip, '/').back(), row.clip);
        (manager.*row.field)->loop = row.loops;
    }
}

}  // namespace playhouse
