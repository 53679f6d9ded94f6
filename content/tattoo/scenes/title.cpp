/*
 * Builds the tattoo game's splash and title screens, and fills its table of sounds. Splash also
 * sets up the curtain, the back key's manager, the global variables, the advertisement manager and
 * the sounds, so these come with the splash rather than with the title screen.
 */
#include "content/common/titles.h"
#include "content/tattoo/scenes/scenes.h"
#include "framework/framework.h"
#include "framework/game/ads_managers.h"
#include "framework/game/global_variables.h"
#include "framework/game/splash_scenes.h"

namespace playhouse::tattoo {
namespace {

// Each row ties a member of the sound manager to a sound file, so other code names the member and
// never the file. Only the tune, the machine and the laser are marked to loop. Two members may
// share a file, as PopUpHide and HideDecorationMenu do.
void Sounds(Node scene) {
    using M = TattooSoundManager;
    // clang-format off
    SoundTable<M>(scene, "TattooSoundManager", {
        {&M::gameplayMusic, "tattoo/tune", kLoops},
        {&M::ButtonClick, "common/click"},
        {&M::PopUpShow, "common/popup_open"},
        {&M::PopUpHide, "common/popup_close"},
        {&M::Coins, "common/coins"},
        {&M::ButtonClick2, "common/tick"},
        {&M::CheckButton, "tattoo/check"},
        {&M::ParticlesSound, "common/sparkle"},
        {&M::Temperature, "tattoo/beep"},
        {&M::BloodPressure, "tattoo/pump"},
        {&M::Cotton, "tattoo/wipe"},
        {&M::Needle, "tattoo/needle"},
        {&M::RemoveStencil, "tattoo/peel_stencil"},
        {&M::TattooMachine, "tattoo/machine", kLoops},
        {&M::Laser, "tattoo/laser", kLoops},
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
    FillingBar(SplashScreen(scene, "tattoo").With<TattooSplashScene>());
    KeptCurtain(scene, false).With<LevelTransition_Girl>().With<EscapeButtonManager_Girl>();
    scene.Group("TattooGlobalVariables").With<TattooGlobalVariables>();
    scene.Group("TattooAdsManager").With<TattooAdsManager>();
    Sounds(scene);
}

void Home(const Stage& stage) {
    TattooHomeScene& home = stage.camera.Add<TattooHomeScene>();
    TitleScreen(stage, "tattoo", home);
    // The title screen gets one more button here, whose click goes to the home scene's own back
    // handler.
    HubButton(stage).OnClick(home, &TattooHomeScene::ButtonBackClicked);
}

}  // namespace playhouse::tattoo
