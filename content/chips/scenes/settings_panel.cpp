/*
 * Builds the settings button with its fold-out drawer and the popups that belong to it. A
 * SettingsMenu_to on the panel handles the clicks, and the drawer's animator follows the flag
 * "bOpen". The popups are kept out of the drawer, so they do not fold with it.
 */
#include "content/chips/scenes/settings_panel.h"

#include "framework/menu/pop_up_menu.h"
#include "framework/menu/settings_menu_to.h"

namespace playhouse::chips {
namespace {

constexpr float kPitch = 134;
constexpr float kFoldSeconds = 0.28f;

void Fold(Animator& animator) {
    const auto drawer = [](float from, float to, Ease ease) {
        // Only the height changes, between 0 and 1. "Shut" goes from 0 to 0, which keeps the
        // drawer closed until it is first opened.
        return Clip(kFoldSeconds).On("Drawer").Stretch({{0, {1, from}}, {kFoldSeconds, {1, to}, ease}});
    };
    animator.State("Shut", drawer(0, 0, Ease::Step))
        .State("Unfold", drawer(0, 1, Ease::OutBack))
        .State("Fold", drawer(1, 0, Ease::In))
        .When(BoolIs("bOpen", true), "Unfold")
        .Add({.from = "Unfold", .to = "Fold", .when = BoolIs("bOpen", false)});
}

}  // namespace

void SettingsPanel(const Stage& stage) {
    const Node panel = stage.top.Group("SettingsMenu_to").At(kTopLeft);
    SettingsMenu_to& settings = panel.Add<SettingsMenu_to>();
    Fold(panel.Animate());
    settings.animSettings = panel;

    const Node drawer = panel.Group("Drawer");
    // The shelf hangs from its top edge: it is 502 pixels high and ends 100 below the last button,
    // which sits at -402. It takes hits so that a touch between the buttons does not reach what
    // lies behind.
    drawer.Panel("Shelf", "common/shelf_panel", {164, 3 * kPitch + 100}, {64, 64}).Pivot(0.5f, 1).TakesHits();
    settings.PopUpAreYouSure = HomePrompt(stage, HomeButton(drawer).At(0, -kPitch), settings);
    SoundSwitch(drawer, settings).At(0, -2 * kPitch).OnClick(settings, &SettingsMenu_to::ButtonSoundClicked);
    RoundButton(drawer, "ButtonMoreGames", Icon::MoreGames)
        .At(0, -3 * kPitch)
        .OnClick(settings, &SettingsMenu_to::ButtonMoreGamesClicked);

    const Node moreGames = Notice(stage.popUps, "PopUpMoreGames", "more_games");
    ContentOf(moreGames)["ButtonYes"].OnClick(settings, &SettingsMenu_to::ButtonCloseMoreGamesClicked);
    // The back key runs the same handler as the popup's button, so both ways of closing have the
    // same effect.
    moreGames.Get<Menu>().onBackKey = [&settings] { settings.ButtonCloseMoreGamesClicked(); };
    settings.PopUpMoreGames = moreGames;

    // Created after the drawer, the button is drawn over it, and the shelf unfolds from behind.
    const Node button = panel.TouchArea("ButtonSettings", {130, 130});
    button.OnClick(settings, &SettingsMenu_to::ButtonSettingsClicked);
    settings.SettingsOpen = button.Picture("SettingsOpen", IconSprite(Icon::Settings));
    settings.SettingsClose = button.Picture("SettingsClose", IconSprite(Icon::SettingsClose)).Undrawn();
}

}  // namespace playhouse::chips
