/*
 * Builds the first screen, with its loading bar and the game's lasting helpers, and the title
 * screen. Splash sets up the transition, the escape button's manager, the global variables and the
 * table of sounds. Other scenes name a sound by its SoundManager member, as the toppings' arrows
 * do with ButtonClick2, and the table ties that member to a recording.
 */
#include "content/common/greetings.h"
#include "content/common/titles.h"
#include "content/slushy/scenes/scenes.h"
#include "framework/framework.h"
#include "framework/game/global_variables.h"
#include "framework/game/splash_scenes.h"

namespace playhouse::slushy {
namespace {

// Each row pairs a pointer to a member with a sound, so a member that is renamed or removed fails
// to compile instead of falling silent. Rows with kLoops repeat, which suits sounds that last as
// long as an action, such as pouring or drinking.
void Sounds(Node scene) {
    using M = SoundManager;
    // clang-format off
    SoundTable<M>(scene, "SoundManager", {
        {&M::gameplayMusic, "slushy/tune", kLoops},
        {&M::ButtonClick, "common/click"},
        {&M::PopUpShow, "common/popup_open"},
        {&M::PopUpHide, "common/popup_close"},
        {&M::Coins, "common/coins"},
        {&M::ButtonClick2, "common/tick"},
        {&M::ShowCup, "slushy/show_cup"},
        {&M::FillCup, "slushy/fill_cup", kLoops},
        {&M::UnlockFlavor, "common/locked"},
        {&M::EmptyFlavor, "slushy/empty_flavor"},
        {&M::ActionCompleted, "common/well_done"},
        {&M::Decoration, "common/pop"},
        {&M::Straw, "slushy/straw"},
        {&M::DrinkSlush, "slushy/drink", kLoops},
        {&M::CameraSound, "common/camera"},
        {&M::MoldSelected, "common/select"},
        {&M::WaterSound, "slushy/water"},
        {&M::ShowFreezer, "common/slide"},
        {&M::FreezerDoorOpen, "slushy/freezer_open"},
        {&M::FreezerDoorClose, "slushy/freezer_close"},
        {&M::FreezerOnSound, "slushy/freezer_run"},
        {&M::KnifeCutSound, "common/knife_cut"},
        {&M::InsertIce, "slushy/insert_ice"},
        {&M::InsertFruit, "slushy/insert_fruit"},
        {&M::Blender, "slushy/blender", kLoops},
        {&M::FillFlavor, "slushy/fill_flavor", kLoops},
    });
    // clang-format on
}

}  // namespace

void Splash(Node scene) {
    FillingBar(SplashScreen(scene, "slushy").With<SplashScene>());
    scene.Group("Transition").With<LevelTransition>().With<EscapeButtonManager>();
    scene.Group("GlobalVariables").With<GlobalVariables>();
    Sounds(scene);
}

void Home(const Stage& stage) {
    HomeScene& home = stage.camera.Add<HomeScene>();
    TitleScreen(stage, "slushy", home);
    // Looked up by name in the canvas, so it has to come after TitleScreen, which fills the
    // canvas.
    home.psLogo = stage.canvas["psLogo"];
    home.Back = HubButton(stage);
    home.PopupAreYouSure = HomePrompt(stage, ExitButton(stage), home);
    DailyRewardPopUp(stage.popUps);
}

}  // namespace playhouse::slushy
