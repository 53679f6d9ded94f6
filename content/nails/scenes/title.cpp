/*
 * Builds the splash screen and the home screen. Splash shows a row of progress beads and sets up
 * the global variables, the ads manager and the sound table. Home opens a popup of hand cards from
 * its title screen, and choosing a card stores the skin and loads the hand scene.
 */
#include "content/common/titles.h"
#include "content/nails/scenes/parts.h"
#include "content/nails/scenes/scenes.h"
#include "framework/framework.h"
#include "framework/game/splash_scenes.h"
#include "games/nails/video_unlocks.h"

namespace playhouse::nails {
namespace {

// Ties each sound slot of the manager to its file; the music is the only entry that loops.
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

Node HandChoice(const Stage& stage, FigerMenuManager& menus) {
    const Node popup = ListPopUp(stage, "HandSelectionPopUp", 1020, kHandsIcon);
    // The skin's number picks the card, the grid cell and the hand, so the card sheet must follow
    // the order of kSkins. The 2 by 2 grid is full with four.
    for (int skin = 0; skin < std::ssize(kSkins); ++skin) {
        ListOf(popup)
            .Button(fmt::format("Hand{}", skin), {"nails/hands/cards", skin})
            .At(GridCell(skin, {2, 2, {300, 375}}))
            .OnClick(menus, &FigerMenuManager::ButtonItemSelectSound)
            .OnClick(menus, &FigerMenuManager::SelectHand, skin)
            .OnClick(menus, &FigerMenuManager::LoadSceneWithTransition, "GameplayHand");
    }
    return popup;
}

}  // namespace

void Splash(Node scene) {
    constexpr int kBeads = 12;
    const Node bar = SplashScreen(scene, "nails").With<FingerSplashScene>().Group("ProgressBar");
    // Twelve beads 42 apart in a single row span 11 × 42 = 462 from the first centre to the last.
    for (int bead = 0; bead < kBeads; ++bead) {
        bar.Picture("Bead", "common/progress/bead").At(GridCell(bead, {kBeads, 1, {42, 0}}));
    }
    scene.Group("FigerGlobalVariables").With<FigerGlobalVariables>();
    scene.Group("FigerAdsManager").With<FigerAdsManager>();
    Sounds(scene);
}

void Home(const Stage& stage) {
    FigerMenuManager& menus = NailMenus(stage);
    const Node hands = HandChoice(stage, menus);
    // Passes the popup to the manager by node, which is why it is built before the title screen's
    // button is bound to it.
    menus.disabledObjects = {hands};
    Opens(TitleScreen(stage, "nails"), hands);
    HubButton(stage).OnClick(menus, &FigerMenuManager::Backmenu);

    SoundButton icons;
    const Node sound = SoundSwitch(stage.top, icons).At(kTopRight);
    sound.OnClick(sound.Add<FingerSoundSettings>(), &FingerSoundSettings::AudioOnOff);
}

}  // namespace playhouse::nails
