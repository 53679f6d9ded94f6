/*
 * Registers the tattoo game's scenes, each under a name and with the function that builds it.
 * Nothing is built here by these functions' own names: scenes are known by string, so a name must
 * be kept exactly, down to the space in "Select Place".
 */
#include "content/tattoo/tattoo.h"

#include "content/common/titles.h"
#include "content/tattoo/scenes/scenes.h"
#include "framework/framework.h"
#include "games/tattoo/carousel.h"
#include "games/tattoo/salon_menus.h"

namespace playhouse {

void AddTattooScenes() {
    Scenes().Add("TattooSplash", tattoo::Splash);
    Scenes().Add("TransitionScene_girl", RelayScene<LevelTransition_Girl>);
    AddStage("TattooHomeScene", Game::Tattoo, "tattoo/title/background", tattoo::Home);

    AddStage("SelectModel", Game::Tattoo, "tattoo/picker/background", tattoo::ModelPicker);
    AddStage("Hospital", Game::Tattoo, "tattoo/hospital/background", tattoo::Hospital);
    AddStage("Select Place", Game::Tattoo, "tattoo/places/background", tattoo::PlaceChoice);
    AddStage("TattooPicture", Game::Tattoo, "tattoo/picture/background", tattoo::FinishedPicture);
    AddModelVideoEffects();
    AddStage("TattooSalon", Game::Tattoo, "tattoo/salon/background", tattoo::Salon);
    AddSalonHooks();
}

}  // namespace playhouse
