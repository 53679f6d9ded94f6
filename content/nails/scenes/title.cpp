#include "content/common/titles.h"
#include "content/nails/scenes/scenes.h"
#include "framework/framework.h"
#include "framework/game/splash_scenes.h"

namespace playhouse::nails {
namespace {

void Sounds(Node scene) {
    using M = FingerSoundManager;
    // clang-format off
    SoundTable<M>(scene, "FingerSoundManager", {
        {&M::menuMusic, "nails/tune", kLoops},
        {&M::buttonClick, "common/click"},
        {&M::itemSelect, "common/select"},
        {&M::takePhoto, "common/camera"},
    });
    // clang-format on
}

}  // namespace

void Splash(Node scene) {
    constexpr int kBeads = 12;
    const Node bar = SplashScreen(scene, "nails").With<FingerSplashScene>().Group("ProgressBar");
    for (int bead = 0; bead < kBeads; ++bead) {
        bar.Picture("Bead", "common/progress/bead").At(GridCell(bead, {kBeads, 1, {42, 0}}));
    }
    Sounds(scene);
}

void Home(const Stage& stage) {
    TitleScreen(stage, "nails");
    HubButton(stage).OnClick(stage.camera.Get<Service>(), &Service::GameExit);

    SoundButton icons;
    const Node sound = SoundSwitch(stage.top, icons).At(kTopRight);
    sound.OnClick(sound.Add<FingerSoundSettings>(), &FingerSoundSettings::AudioOnOff);
    stage.canvas.Plays(Clip().Call(0, [] { Live<FingerSoundManager>()->Play_MenuMusic(); }));
}

}  // namespace playhouse::nails
