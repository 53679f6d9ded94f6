/*
 * Shows the panel of the chosen place with the fresh tattoo on it. The panel is filled before the
 * routine starts that opens the curtain and, a second later, plays the done mark. The place is
 * remembered for that routine and for the button.
 */
#include "games/tattoo/tattoo_picture.h"

#include "games/tattoo/tattoo_game_data.h"

namespace playhouse {
namespace {

constexpr float kScaleOnPanel = 0.8f;

}  // namespace

void TattooPicture::OnStart() {
    const auto& data = TattooData();
    place_ = data.placeIndex();
    for (int n = 0; const PlacePanel& panel : Panels) panel.panel->object().SetActive(n++ == place_);

    const PlacePanel& shown = Panels.at(place_);
    // The pictures run model by model: with four panels, model 2 at place 1 takes picture 9.
    shown.picture->sprite = locationModels.at(Panels.size() * data.selectedModel + place_);
    ShowTattoo(*shown.tattoo, data.UradjeneTetovaze[place_], kScaleOnPanel * data.locationScale,
               data.locationRotZ);
    StartRoutine(Reveal());
}

Routine TattooPicture::Reveal() {
    BlockTaps();
    co_await Seconds(0.3f);
    Curtain().ShowScene();
    co_await Seconds(1);
    Panels[place_].doneMark->Get<Animator>()->Play("Checked");
    BlockTapsFor(1);
    Service::OfScene()->CallShowAds();
    PlaySound(&TattooSoundManager::ParticlesSound);
}

void TattooPicture::ButtonNextClicked() {
    Panels[place_].panel->Play("selected");
    GoOnTo("Select Place");
}

}  // namespace playhouse
