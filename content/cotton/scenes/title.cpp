/*
 * Builds the splash scene of the cotton candy game and its title screen. Splash lays out the
 * loading bar and the curtain, then adds named groups for the managers, the shop and the sounds.
 * Home puts its controls on a Stage and sends their clicks to components on the stage's camera.
 */
#include "content/common/greetings.h"
#include "content/common/titles.h"
#include "content/cotton/scenes/scenes.h"
#include "framework/framework.h"
#include "framework/game/ads_managers.h"
#include "framework/game/global_variables.h"
#include "framework/game/splash_scenes.h"
#include "games/cotton/shop.h"

namespace playhouse::cotton {
namespace {

// Each row ties a clip field of the manager to a sound's name, and only the tune and the machine
// are marked to loop. Several fields share a sound, so replacing "common/popup_close" changes
// PopUpHide, MenuHide and HideDecorationMenu together.
void Sounds(Node scene) {
    using M = SoundManagerFlower;
    // clang-format off
    SoundTable<M>(scene, "SoundManager", {
        {&M::gameplayMusic, "cotton/tune", kLoops},
        {&M::ButtonClick, "common/click"},
        {&M::PopUpShow, "common/popup_open"},
        {&M::PopUpHide, "common/popup_close"},
        {&M::Coins, "common/coins"},
        {&M::SelectStick, "common/select"},
        {&M::SelectFlavor, "cotton/fly"},
        {&M::ShowShelf, "common/slide"},
        {&M::MenuHide, "common/popup_close"},
        {&M::CottonMachine, "cotton/machine", kLoops},
        {&M::EatingCompleted, "common/celebration"},
        {&M::InsertSugar, "cotton/pour_sugar"},
        {&M::Bite, "cotton/bite"},
        {&M::MachineOn, "cotton/machine_on"},
        {&M::ShowDecorationMenu, "common/slide"},
        {&M::HideDecorationMenu, "common/popup_close"},
        {&M::UnlockedDecoration, "common/unlock"},
        {&M::SelectDecoration, "common/select"},
        {&M::CottonDone, "common/well_done"},
    });
    // clang-format on
}

}  // namespace

void Splash(Node scene) {
    FillingBar(SplashScreen(scene, "cotton").With<SplashSceneFlower>());
    KeptCurtain(scene, true).With<LevelTransitionFlower>().With<EscapeButtonManager>();
    scene.Group("GlobalVariables").With<GlobalVariables>();
    scene.Group("AdsManager").With<AdsManager>();
    scene.Group("DATA_MANAGER").With<Shop>();
    Sounds(scene);
}

void Home(const Stage& stage) {
    // Added before the title screen, because both that screen and the exit button are bound to
    // this one component.
    HomeSceneFlower& home = stage.camera.Add<HomeSceneFlower>();
    TitleScreen(stage, "cotton", home);
    // Get, not Add: the stage's camera must already carry a Service when Home runs.
    HubButton(stage).OnClick(stage.camera.Get<Service>(), &Service::GameExit);
    ExitButton(stage).OnClick(home, &HomeSceneFlower::backMainUI);
    DailyRewardPopUp(stage.popUps);
}

}  // namespace playhouse::cotton
