/*
 * Lays out the chips game's splash and home scenes. Splash works on a bare scene node and installs
 * the transition, escape button, ads and sound managers, while Home gets a furnished Stage, puts
 * its controller on the camera and wires the title screen, hub button and popups to it.
 */
#include "content/chips/scenes/scenes.h"
#include "content/common/greetings.h"
#include "content/common/titles.h"
#include "framework/framework.h"
#include "framework/game/ads_managers.h"
#include "framework/game/splash_scenes.h"

namespace playhouse::chips {
namespace {

// Pairs members of the sound manager with sound files. The compiler catches a wrong member but not
// a misspelt path. Rows marked kLoops repeat until they are stopped; the others play once.
void Sounds(Node scene) {
    using M = SoundManager_to;
    // clang-format off
    SoundTable<M>(scene, "SoundManager", {
        {&M::gameplayMusic, "chips/tune", kLoops},
        {&M::ButtonClick, "common/click"},
        {&M::PopUpShow, "common/popup_open"},
        {&M::PopUpHide, "common/popup_close"},
        {&M::Coins, "common/coins"},
        {&M::ButtonClick2, "common/tick"},
        {&M::KnifeCutSound, "common/knife_cut"},
        {&M::PlugInSound, "chips/plug_in"},
        {&M::OnOffSound, "common/switch"},
        {&M::FryingSound, "chips/oil_heating", kLoops},
        {&M::FryingSound2, "chips/sizzle", kLoops},
        {&M::ActionFailedSound, "chips/try_again"},
        {&M::ActionCompleted, "common/well_done"},
        {&M::UnlockFlavor, "common/unlock"},
        {&M::PotatoMachineSound, "chips/machine", kLoops},
        {&M::AirBlowerSound, "chips/blower", kLoops},
        {&M::WaterHoseSound, "chips/hose", kLoops},
        {&M::ErrorSound, "common/locked"},
        {&M::DigSound, "chips/dig"},
        {&M::PickPotatoSound, "chips/pick_potato"},
        {&M::PeelPotatoSound, "chips/peel"},
        {&M::AddSpiceSound, "chips/shake_spice", kLoops},
        {&M::PotatoBagSound, "chips/bag"},
    });
    // clang-format on
}

}  // namespace

void Splash(Node scene) {
    // With returns the node it was called on, so the bar is given the screen with its controller
    // already attached.
    FillingBar(SplashScreen(scene, "chips").With<SplashScene_to>());
    scene.Group("Transition").With<LevelTransition_to>().With<EscapeButtonManager_to>();
    scene.Group("AdsManager_to").With<AdsManager_to>();
    Sounds(scene);
}

void Home(const Stage& stage) {
    // Added first, because the title screen and the hub button both need the controller.
    HomeScene_to& home = stage.camera.Add<HomeScene_to>();
    TitleScreen(stage, "chips", home);
    HubButton(stage).OnClick(home, &HomeScene_to::ExitGame);
    DailyRewardPopUp(stage.popUps);
    RatePopUp(stage.popUps);
}

}  // namespace playhouse::chips
