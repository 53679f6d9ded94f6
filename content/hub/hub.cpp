/*
 * Ties three scene names to their builders, so that scenes open by name.
 */
#include "content/hub/hub.h"

#include "content/hub/scenes/scenes.h"

namespace playhouse {

void AddHubScenes() {
    Scenes().Add("Boot", hub::Boot);
    Scenes().Add("menu", hub::Playhouse);
    Scenes().Add("menu2", hub::FerrisWheel);
}

}  // namespace playhouse
