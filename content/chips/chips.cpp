/*
 * Registers the chips game's scenes by name; the play scenes share one helper, which adds a
 * settings panel after each layout.
 */
#include "content/chips/chips.h"

#include "content/chips/scenes/scenes.h"
#include "content/chips/scenes/settings_panel.h"
#include "content/common/titles.h"
#include "framework/framework.h"

namespace playhouse {
namespace {

// The layout is a template argument rather than a parameter, so the lambda can call it without
// capturing anything.
template <void (*LayOut)(const Stage&)>
void AddPlayScene(std::string name, std::string_view art) {
    // The art name selects the folder: "peel" gives "chips/peel/background", whatever the scene
    // itself is called.
    AddStage(std::move(name), Game::Chips, fmt::format("chips/{}/background", art), [](const Stage& stage) {
        LayOut(stage);
        chips::SettingsPanel(stage);
    });
}

}  // namespace

void AddChipsScenes() {
    Scenes().Add("Splash_to", chips::Splash);
    Scenes().Add("TransitionScene_to", RelayScene<LevelTransition_to>);
    AddStage("HomeScene_to", Game::Chips, "chips/title/background", chips::Home);
    AddPlayScene<chips::Garden>("Garden", "garden");
    AddPlayScene<chips::Sink>("PeelPotato", "peel");
    AddPlayScene<chips::ChoppingBoard>("CutPotato", "cut");
    AddPlayScene<chips::Fryer>("FryChips", "fry");
    AddPlayScene<chips::SpiceMachine>("AddSpices", "spices");
    AddPlayScene<chips::PackingMachine>("PackingMachine", "packing");
    AddPlayScene<chips::Shelves>("ShelvesScene", "shelves");
}

}  // namespace playhouse
